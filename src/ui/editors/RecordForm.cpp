/*
 * Ties controls to fields of a record through pairs of closures: bind() runs the first at once to
 * fill the control, and keeps both for SetControls() and ReadControls(). The closures refer to the
 * fields themselves, so the record must stay where it is while the form is in use. Pictures have
 * no binding and write to their field when one is picked.
 */
#include "ui/editors/RecordForm.h"

#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/Images.h"
#include "state/ValueLists.h"
#include "ui/common/Controls.h"
#include "ui/common/Drawing.h"

#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

namespace {

// Null for a file that is no picture.
QImage readPicture(const QString& path)
{
    // Qt's usual limit turns away photographs of more than 33 megapixels, as many cameras take them.
    constexpr int mostMegabytes = 1024;
    // The limit holds for the whole process, so the guard puts it back however the function ends.
    // It must take the old value before the limit is raised. At four bytes a pixel, 1024 MB is
    // room for about 268 megapixels.
    const auto restore =
        qScopeGuard([usual = QImageReader::allocationLimit()] { QImageReader::setAllocationLimit(usual); });
    QImageReader::setAllocationLimit(mostMegabytes);

    // A head shot from a telephone says only in its metadata which way is up.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// Decodes the PNG once, when it is made. SetControls() does not reach it, so bytes that are
// changed elsewhere would not show.
class PictureField : public QWidget
{
public:
    PictureField(QByteArray& png, QSize largest)
        : m_png(png)
        , m_picture(Png::decode(png))
        , m_largest(largest)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Globals::PaintPic(painter, size(), m_picture);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            attempt([this] { pick(); });
    }

private:
    void pick()
    {
        const QString path = Dialogs::choosePath({});
        if (path.isEmpty())
            return;

        const QImage picked = readPicture(path);
        if (picked.isNull())
            return;

        m_picture = Globals::GenerateDisplayImage(picked, m_largest.width(), m_largest.height());
        // Encoded from the scaled image, so the record holds what is shown and not the file that
        // was picked.
        m_png = Png::encode(m_picture);
        update();
    }

    QByteArray& m_png;
    QImage m_picture;
    QSize m_largest;
};

} // namespace

template <class Control>
Control* RecordForm::bindText(QString& field, Control* control)
{
    bind({.control = control,
          .set = [&field, control] { control->setText(field); },
          .read = [&field, control] { field = control->text(); }});
    return control;
}

QLineEdit* RecordForm::line(QString& field, const QRect& box, int limit)
{
    return bindText(field, textField(box, limit));
}

TextArea* RecordForm::lines(QString& field, const QRect& box, int limit)
{
    return bindText(field, textArea(box, limit));
}

// A code is a position in the list, which must outlive the form too. With codes 0 to 3 and a field
// of 7, the menu stands at -1 and reading leaves the 7; once the user picks the third entry,
// reading gives 2.
ComboBox* RecordForm::choice(qint64& field, const QRect& box, const ValueList& list)
{
    ComboBox* menu = popupMenu(box, list.names);
    bind({.control = menu,
          .set = [&field, &list, menu] { menu->setCurrentIndex(list.has(field) ? int(field) : -1); },
          .read = [&field, menu] { field = menu->currentIndex() < 0 ? field : menu->currentIndex(); }});
    return menu;
}

QWidget* RecordForm::picture(QByteArray& field, const QRect& box, QSize largest)
{
    return add<PictureField>(box, field, largest);
}

void RecordForm::SetControls() const
{
    for (const Binding& binding : m_bindings)
        binding.set();
}

void RecordForm::SetControls(const QRect& area) const
{
    for (const Binding& binding : m_bindings) {
        // A control that crosses the edge of the area keeps its content.
        if (area.contains(binding.control->geometry()))
            binding.set();
    }
}

void RecordForm::ReadControls() const
{
    for (const Binding& binding : m_bindings)
        binding.read();
}

void RecordForm::bind(Binding binding)
{
    binding.set();
    m_bindings.push_back(std::move(binding));
}
