/*
 * Finds a Hunspell dictionary by trying each wanted language in every folder, then judges words
 * and suggests others through it. The constructor settles the dictionary, its name and its
 * encoding; after that only the cache of answers changes, and one mutex guards both the cache and
 * the calls to Hunspell. wordsOf() cuts a line into pieces that isCorrect() and suggestions() can
 * take, and both of these pass the word through encode() before Hunspell sees it.
 */
#include "platform/Speller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <hunspell.hxx>

namespace {

bool hasDigit(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar character) { return character.isDigit(); });
}

bool hasSmallLetter(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar character) { return character.isLower(); });
}

// Marks count, so that a letter written as a base and a separate combining accent does not break
// its word in two.
bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character.isMark();
}

bool isApostrophe(QChar character)
{
    return character == u'\'' || character == u'\u2019';
}

QByteArray filePath(const QString& path)
{
#ifdef Q_OS_WIN
    // Hunspell reads a path in UTF-8 only with the long-path prefix; without it, in the code page.
    return "\\\\?\\" + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

// The affix and word files of `language` in `folder`, or of any region of a bare language: "de" finds
// "de_AT" when there is no "de".
std::optional<QString> findDictionary(const QString& folder, const QString& language)
{
    const QDir dir(folder);
    // The exact name is tried first, so "de" wins over "de_AT" where the folder has both.
    QStringList names{language};
    // A name with a region is not widened: "de_DE" does not find "de_AT" here. That takes a second
    // call with the bare "de", which forUser() has next in its list.
    if (!language.contains(u'_'))
        names += dir.entryList({language + "_*.dic"}, QDir::Files, QDir::Name).replaceInStrings(".dic", "");
    for (const QString& name : names) {
        if (dir.exists(name + ".aff") && dir.exists(name + ".dic"))
            return dir.filePath(name);
    }
    return std::nullopt;
}

} // namespace

const Speller& Speller::forUser()
{
    // Made on the first call and kept until the program ends, so a dictionary installed meanwhile
    // is not noticed.
    static const Speller speller = [] {
        const QString locale = QLocale::system().name(); // "de_DE", or "C" when none is set
        return Speller(dictionaryFolders(), {locale, locale.section(u'_', 0, 0), "en_GB", "en_US"});
    }();
    return speller;
}

Speller::Speller(const QStringList& folders, const QStringList& languages)
{
    // Languages are the outer loop: the first language in the last folder beats the second
    // language in the first folder. A dictionary that load() turns down does not end the search.
    for (const QString& language : languages) {
        for (const QString& folder : folders) {
            const std::optional<QString> dictionary = findDictionary(folder, language);
            if (dictionary && load(*dictionary + ".aff", *dictionary + ".dic")) {
                m_language = QFileInfo(*dictionary).fileName();
                return;
            }
        }
    }
}

// Defined here because the unique_ptr needs the complete Hunspell class to delete it, and the
// header only declares that class.
Speller::~Speller() = default;

QList<Speller::Word> Speller::wordsOf(QStringView line)
{
    QList<Word> words;
    for (qsizetype at = 0; at < line.size();) {
        if (!isWordCharacter(line[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        // An apostrophe belongs to the word only when a word character follows it, so closing
        // quotes stay outside: "don't 'go'" gives {0, 5} and {7, 2}.
        while (at < line.size()
               && (isWordCharacter(line[at])
                   || (isApostrophe(line[at]) && at + 1 < line.size() && isWordCharacter(line[at + 1])))) {
            ++at;
        }
        words.append({start, at - start});
    }
    return words;
}

QStringList Speller::dictionaryFolders()
{
    QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath("dictionaries")};
    // Hunspell's own variable, for dictionaries kept elsewhere.
    folders += qEnvironmentVariable("DICPATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders += {data + "/hunspell", data + "/myspell", data + "/myspell/dicts"};
#if defined(Q_OS_MACOS)
    folders += {QDir::homePath() + "/Library/Spelling", "/Library/Spelling"};
#elif !defined(Q_OS_WIN)
    folders += {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};
#endif
    // The standard data locations may already include /usr/share. The first mention is kept, so
    // the order of preference stands.
    folders.removeDuplicates();
    return folders;
}

bool Speller::load(const QString& affix, const QString& words)
{
    auto dictionary = std::make_unique<Hunspell>(filePath(affix).constData(), filePath(words).constData());
    // Words go to Hunspell in the dictionary's own encoding, and only these two can be written here.
    const QString encoding = QString::fromStdString(dictionary->get_dict_encoding()).toUpper();
    if (encoding != "UTF-8" && encoding != "ISO8859-1")
        return false;
    // The members change only once the encoding is accepted, so a refused dictionary leaves the
    // object as it was for the next attempt.
    m_dictionary = std::move(dictionary);
    m_utf8 = encoding == "UTF-8";
    return true;
}

bool Speller::isCorrect(const QString& word) const
{
    // Needs no lock, since the dictionary is not replaced after construction.
    if (!m_dictionary || word.isEmpty() || hasDigit(word) || !hasSmallLetter(word))
        return true;

    const QMutexLocker turn(&m_turn);
    if (const auto known = m_known.constFind(word); known != m_known.constEnd())
        return *known;

    constexpr qsizetype mostRemembered = 50'000;
    // The cache is emptied as a whole when full; a forgotten word costs only another lookup.
    if (m_known.size() >= mostRemembered)
        m_known.clear();
    // A word that the dictionary's encoding cannot hold is not the dictionary's to judge.
    const std::optional<std::string> encoded = encode(word);
    const bool correct = !encoded || m_dictionary->spell(*encoded);
    m_known.insert(word, correct);
    return correct;
}

QStringList Speller::suggestions(const QString& word, int most) const
{
    const QMutexLocker turn(&m_turn);
    const std::optional<std::string> encoded = m_dictionary ? encode(word) : std::nullopt;
    if (!encoded || encoded->empty())
        return {};

    QStringList found;
    for (const std::string& suggestion : m_dictionary->suggest(*encoded)) {
        if (found.size() == most)
            break;
        found += m_utf8 ? QString::fromStdString(suggestion)
                        : QString::fromLatin1(suggestion.data(), qsizetype(suggestion.size()));
    }
    return found;
}

std::optional<std::string> Speller::encode(QString word) const
{
    // Must come before the Latin-1 test: U+2019 lies above 0xff, so "don’t" would otherwise count
    // as impossible to encode and pass unjudged.
    word.replace(u'\u2019', u'\''); // the typographic apostrophe
    if (m_utf8)
        return word.toStdString();
    // toLatin1() would put a substitute for such a character, and Hunspell would judge a different
    // word.
    if (std::any_of(word.begin(), word.end(), [](QChar character) { return character.unicode() > 0xff; }))
        return std::nullopt;
    return word.toLatin1().toStdString();
}
