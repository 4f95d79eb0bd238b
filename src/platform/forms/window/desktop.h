#pragma once

#include <QPixmap>
#include <QWidget>

namespace vardel {

class FormFrame;

/// The inside of the main window, on which the forms lie.
class Desktop : public QWidget {
public:
    explicit Desktop(QWidget* parent);

    void setPicture(const QPixmap& picture);
    /// Gives a form the size it asks for, up to the desktop's, and puts it in the middle.
    void centre(FormFrame& form) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace vardel
