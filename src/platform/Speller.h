#pragma once

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class Hunspell;

/// A Hunspell dictionary of one language. Without one every word passes and nothing is suggested.
///
/// Its calls may come from any thread; they take turns.
class Speller
{
public:
    /// The dictionary of the system's language, else British English, else US English.
    static const Speller& forUser();

    /// The first of `languages` ("de_DE", "de" or "en_GB") that has a dictionary in one of `folders`.
    Speller(const QStringList& folders, const QStringList& languages);
    ~Speller();
    Q_DISABLE_COPY_MOVE(Speller)

    struct Word
    {
        qsizetype start;
        qsizetype length;
    };
    /// The words of a line: runs of letters and digits, with the apostrophes inside them ("don't").
    static QList<Word> wordsOf(QStringView line);

    /// Where Hunspell dictionaries are kept on this system, the folder beside the program first.
    static QStringList dictionaryFolders();

    bool hasDictionary() const { return m_dictionary != nullptr; }
    /// The dictionary's name, as "en_GB"; empty without one.
    QString language() const { return m_language; }

    /// False only for a word that the dictionary does not know. Words with a digit (L201) and words
    /// without a small letter (GO, USC) always pass: a crew's notes are full of them.
    bool isCorrect(const QString& word) const;
    /// At most `most`, the likeliest first.
    QStringList suggestions(const QString& word, int most = 5) const;

private:
    bool load(const QString& affix, const QString& words);
    std::optional<std::string> encode(QString word) const;

    std::unique_ptr<Hunspell> m_dictionary;
    QString m_language;
    bool m_utf8 = true;
    mutable QMutex m_turn;
    mutable QHash<QString, bool> m_known; // Each word's answer, for the next keystroke in its line.
};
