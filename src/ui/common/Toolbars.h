#pragma once

#include "ui/common/Pictures.h"

#include <QToolButton>

#include <functional>
#include <optional>

/// A button of a toolbar, whose picture follows the appearance.
class ToolButton : public QToolButton
{
    Q_OBJECT

public:
    enum class Kind {
        Push,
        DropDown,         ///< A click opens its menu.
        SeparateDropDown, ///< Its arrow opens the menu, and the rest is a push button.
    };

    ToolButton(const QString& caption, const ThemePicture& picture, Kind kind);

    QSize sizeHint() const override;

    void setKind(Kind kind);

    /// Its menu, which it keeps while it is a push button.
    QMenu& dropDown() const { return *m_dropDown; }

    /// Gives a click its handler, which runs inside attempt().
    void handle(std::function<void()> handler);

    /// For the desk link's buttons, which show another picture while the link is on.
    void setLitPicture(const ThemePicture& picture) { m_litPicture.emplace(picture); }
    void setLit(bool lit);
    bool isLit() const { return m_lit; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    ThemePicture m_picture;
    std::optional<ThemePicture> m_litPicture;
    QMenu* m_dropDown;
    bool m_lit = false;
};

/// A row of buttons that is filled from the left.
class Toolbar : public QWidget
{
protected:
    Toolbar();

    ToolButton* addButton(const QString& caption, const ThemePicture& picture,
                          ToolButton::Kind kind = ToolButton::Kind::Push);
    void addSeparator();
    /// Flexible spaces share the spare width, each as many parts as it says.
    void addSpace(int parts);
};

class Toolbarmain : public Toolbar
{
public:
    Toolbarmain();

    ToolButton* ShowMenuButton;
    ToolButton* SpotMenuButton;
    ToolButton* CharMenuButton;
    ToolButton* SceneMenuButton;
    ToolButton* CueButton;
    ToolButton* SettingsButton;
};

class ToolbarCue : public Toolbar
{
public:
    ToolbarCue();

    ToolButton* StoreButton;
    ToolButton* BackupButton;
    ToolButton* CreatePDF;
    ToolButton* EmailCues;
    ToolButton* SwapSpot;
    ToolButton* SceneSelection;
    ToolButton* CueSelection;
    ToolButton* MainScreenButton;
    ToolButton* UndoSelection;
    ToolButton* OSCButton;
    ToolButton* MIDIButton;
    ToolButton* SettingsButton;
};
