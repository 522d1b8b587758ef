#pragma once

#include <QPixmap>
#include <QWidget>

/// One of the PNG files that are installed with the program, read at its first use.
class Picture
{
public:
    explicit constexpr Picture(const char* name)
        : m_name(name)
    {
    }

    /// The files hold two pixels for each logical one, and the pixmap knows that. It is null while its file
    /// cannot be read.
    const QPixmap& operator()() const;

    QString path() const;

private:
    const char* m_name;
    mutable QPixmap* m_pixmap = nullptr; // Never freed: a pixmap must not be destroyed after the application.
};

/// A picture with its twin for the dark appearance.
struct ThemePicture
{
    const Picture& light;
    const Picture& dark;

    const QPixmap& current() const;
};

/// Shows a picture in its top left corner.
class PictureBox : public QWidget
{
public:
    explicit PictureBox(const Picture& picture);
    explicit PictureBox(const ThemePicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemePicture m_picture;
};

namespace Pictures {

inline const Picture BannerLumivaneallcapsBLACK{"BannerLumivaneallcapsBLACK"};
inline const Picture BannerLumivaneallcapsWhite{"BannerLumivaneallcapsWhite"};
inline const Picture logogold32p{"logogold32p"};
inline const Picture logogold48p{"logogold48p"};
inline const Picture logogold64px{"logogold64px"};
inline const Picture logogold128p{"logogold128p"};

inline const Picture ColourShow{"ColourShow"};
inline const Picture ColourCharater{"ColourCharater"};
inline const Picture ColourScene{"ColourScene"};
inline const Picture ColourManageCues{"ColourManageCues"};
inline const Picture save{"save"};

// The buttons and markers of the cue grid.
inline const Picture w_lb_CueNotActive{"w_lb_CueNotActive"};
inline const Picture w_lb_CueActive{"w_lb_CueActive"};
inline const Picture w_lb_CueContinuation{"w_lb_CueContinuation"};
inline const Picture w_lb_CueHeader{"w_lb_CueHeader"};
inline const Picture lb_Spot{"lb_Spot"};
inline const Picture lb_CueNew{"lb_CueNew"};
inline const Picture Arrow70{"Arrow70"};

// Black for the light appearance, white for the dark.
inline const Picture bbackup{"bbackup"};
inline const Picture wbackup{"wbackup"};
inline const Picture bmail{"bmail"};
inline const Picture wmail{"wmail"};
inline const Picture bpdf{"bpdf"};
inline const Picture wpdf{"wpdf"};
inline const Picture brefresh{"brefresh"};
inline const Picture wrefresh{"wrefresh"};
inline const Picture brubbishbinsml{"brubbishbinsml"};
inline const Picture wrubbishbinsml{"wrubbishbinsml"};
inline const Picture bscene{"bscene"};
inline const Picture wscene{"wscene"};
inline const Picture bsettings{"bsettings"};
inline const Picture wsettings{"wsettings"};
inline const Picture bspotswap{"bspotswap"};
inline const Picture wspotswap{"wspotswap"};
inline const Picture bswitch{"bswitch"};
inline const Picture wswitch{"wswitch"};

// The desk link's buttons, and their green twins for while the link is on.
inline const Picture bpiano{"bpiano"};
inline const Picture wpiano{"wpiano"};
inline const Picture gbpiano{"gbpiano"};
inline const Picture gwpiano{"gwpiano"};
inline const Picture bturnon{"bturnon"};
inline const Picture wturnon{"wturnon"};
inline const Picture gbturnon{"gbturnon"};
inline const Picture gwturnon{"gwturnon"};

inline const ThemePicture banner{BannerLumivaneallcapsBLACK, BannerLumivaneallcapsWhite};

} // namespace Pictures
