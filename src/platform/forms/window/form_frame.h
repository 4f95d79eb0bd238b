#pragma once

#include <QFrame>

#include <variant>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QToolButton;

namespace vardel {

struct FormDefinition;
class LineLabel;

/// One thing on a line of a form: a widget, or the text of a label.
using LineItem = std::variant<QWidget*, QString>;

/// The window of a form, drawn on the desktop. It only lays things out:
///
///     title bar
///     banner
///     lines and wide parts   | buttons
///     footer
///
/// Everything under the title bar scrolls when the desktop is too small for it.
class FormFrame : public QFrame {
public:
    FormFrame(const FormDefinition& definition, QWidget* parent);

    QToolButton& closeBox() { return *m_closeBox; }
    /// The size that the form takes where the desktop has room for it, when that is more than its parts need.
    void setDesignedSize(QSize size) { m_designedSize = size; }
    QSize sizeHint() const override;
    /// Breaks the longest labels into two lines while the form is wider than that.
    void fitInto(int width);

    /// Adds a line to the banner, with one group at each end.
    void addBannerLine(const std::vector<LineItem>& left, const std::vector<LineItem>& right = {});
    /// Adds a line whose label and first item stand under those of the other lines.
    void addLine(const QString& label, const std::vector<LineItem>& items);
    /// Adds a line that begins at the margin.
    void addWideLine(const std::vector<LineItem>& items);
    /// Adds a part that takes the whole width.
    void addWide(QWidget& part);
    /// Puts a part to the right of the lines that have been added.
    void addBeside(QWidget& part);
    void addToButtonColumn(QWidget& button);
    void addToFooter(QWidget& part, Qt::Alignment side);

private:
    /// What the parts ask for.
    QSize neededSize() const;

    QWidget* m_title = nullptr;
    QWidget* m_content = nullptr;
    QToolButton* m_closeBox;
    QBoxLayout* m_banner;
    QGridLayout* m_body;
    QBoxLayout* m_buttons;
    QBoxLayout* m_footer;
    std::vector<LineLabel*> m_lineLabels;
    QSize m_designedSize;
    int m_gap;
};

} // namespace vardel
