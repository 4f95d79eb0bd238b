#include "platform/forms/window/form_frame.h"

#include "platform/forms/form_definition.h"
#include "platform/forms/window/pictures.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace vardel {
namespace {

constexpr int spacing = 6;

/// The room between the parts of a form, in proportion to its font: a small desktop's small font gets less,
/// so that its screens fit it.
int gapFor(const QFontMetrics& font)
{
    return std::max(3, font.height() * 2 / 5);
}

/// The caption and its boxes. Dragging it moves the form.
class TitleBar : public QWidget {
public:
    TitleBar(const FormDefinition& definition, QWidget* form) : QWidget(form), m_line(new QHBoxLayout{this})
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor{0x24, 0x47, 0x6b});
        colours.setColor(QPalette::Disabled, QPalette::Window, QColor{0x6f, 0x7c, 0x8a});
        colours.setColor(QPalette::Button, QColor{0x3d, 0x64, 0x8c});
        colours.setColor(QPalette::WindowText, Qt::white);
        colours.setColor(QPalette::ButtonText, Qt::white);
        setPalette(colours);
        setAutoFillBackground(true);

        auto* icon = new QLabel;
        icon->setPixmap(iconNamed(definition.icon).pixmap(18));
        auto* caption = new QLabel{definition.caption};
        QFont bold;
        bold.setBold(true);
        caption->setFont(bold);
        m_line->setContentsMargins(8, 2, 3, 2);
        m_line->addWidget(icon);
        m_line->addWidget(caption, 1);
    }

    QToolButton* addBox(const char* name, const QString& mark, const QString& purpose)
    {
        auto* box = new QToolButton;
        box->setObjectName(name);
        box->setText(mark);
        box->setAccessibleName(purpose);
        box->setAutoRaise(true);
        box->setFocusPolicy(Qt::NoFocus);
        QFont larger;
        larger.setPixelSize(17);
        box->setFont(larger);
        box->setFixedSize(26, 24);
        m_line->addWidget(box);
        return box;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { m_grip = event->pos(); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Enough of the bar stays on the desktop to be dragged back.
        QWidget& form = *parentWidget();
        const QSize room = form.parentWidget()->size() - QSize{4 * height(), height()};
        const QPoint wanted = form.pos() + event->pos() - m_grip;
        form.move(std::max(std::min(wanted.x(), room.width()), 4 * height() - form.width()),
                  std::max(std::min(wanted.y(), room.height()), 0));
    }

private:
    QHBoxLayout* m_line;
    QPoint m_grip;
};

/// The installation's picture stretched across the form, or else a plain band.
class Banner : public QWidget {
public:
    explicit Banner(const QString& picture) : m_picture(installedPicture(picture)) {}

    // A minimum height set on the widget would take the place of what its lines need.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo({0, leastHeight}); }
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint().expandedTo({0, leastHeight}); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        if (!m_picture.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), m_picture);
            return;
        }
        const QColor ground = palette().color(QPalette::Window);
        QLinearGradient band{0, 0, static_cast<qreal>(width()), 0};
        band.setColorAt(0, QColor{0x4f, 0x94, 0xd4, 110});
        band.setColorAt(1, QColor{0x4f, 0x94, 0xd4, 35});
        painter.fillRect(rect(), ground);
        painter.fillRect(rect(), band);
        painter.fillRect(0, height() - 1, width(), 1, ground.darker(135));
    }

private:
    static constexpr int leastHeight = 28;
    QPixmap m_picture;
};

/// What lies under the title bar. It scrolls only where the desktop is too small for the whole form, and
/// then keeps the control that has the focus in view.
class Body : public QScrollArea {
public:
    explicit Body(QWidget* content)
    {
        setObjectName("formBody");
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(content);
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Qt's own way would show only the cursor of a text box.
            if (now && widget()->isAncestorOf(now)) {
                const QRect place{now->mapTo(widget(), QPoint{}), now->size()};
                ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + spacing,
                              place.height() / 2 + spacing);
            }
        });
    }

    // Qt drops the connection only in ~QObject, after ~QWidget has destroyed the fields; closing a
    // drop-down among them moves the focus, and the handler would then call into a scroll area that is
    // no longer one.
    ~Body() override { disconnect(m_focusWatch); }
    Q_DISABLE_COPY_MOVE(Body)

private:
    QMetaObject::Connection m_focusWatch;
};

void forgetMeasures(QLayout& layout)
{
    for (int index = 0; index < layout.count(); ++index) {
        if (QLayout* inner = layout.itemAt(index)->layout())
            forgetMeasures(*inner);
    }
    layout.invalidate();
}

/// Qt measures a widget once and keeps the figure until the widget is first laid out. The scroll area
/// measures the body as soon as it gets it, which is before the screen has added its lines.
void forgetMeasures(QWidget& part)
{
    for (QWidget* inner : part.findChildren<QWidget*>()) {
        inner->updateGeometry();
        if (inner->layout())
            forgetMeasures(*inner->layout());
    }
    forgetMeasures(*part.layout());
}

QLabel* labelOf(const QString& text)
{
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// A label names, for screen readers, the widget that follows it.
void append(QBoxLayout& line, const std::vector<LineItem>& items, QString label = {})
{
    for (const LineItem& item : items) {
        if (const auto* text = std::get_if<QString>(&item)) {
            if (line.count() > 0)
                line.addSpacing(line.spacing());
            line.addWidget(labelOf(*text));
            label = *text;
            continue;
        }
        QWidget* widget = std::get<QWidget*>(item);
        if (widget->accessibleName().isEmpty())
            widget->setAccessibleName(label);
        line.addWidget(widget);
    }
}

QBoxLayout* lineOf(const std::vector<LineItem>& items, int gap, const QString& label = {})
{
    auto* line = new QHBoxLayout;
    line->setSpacing(gap);
    append(*line, items, label);
    line->addStretch();
    return line;
}

} // namespace

/// The label of a line. Where the desktop is narrow a long one takes two lines, rather than push the
/// fields off it.
class LineLabel : public QLabel {
public:
    explicit LineLabel(const QString& text) : m_line(text)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
    }

    /// False when the text has no blank at which to break it.
    bool breakIntoTwo()
    {
        const qsizetype middle = m_line.size() / 2;
        const qsizetype before = m_line.lastIndexOf(u' ', middle);
        const qsizetype after = m_line.indexOf(u' ', middle);
        const qsizetype at = before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
        // The blanks at the break are not drawn, however many the text has there.
        const QString first = at > 0 ? trimRight(m_line.left(at)) : QString{};
        const QString second = trimLeft(m_line.mid(at));
        if (first.isEmpty() || second.isEmpty() || text() != m_line)
            return false;
        setText(first + u'\n' + second);
        return true;
    }
    void keepToOne() { setText(m_line); }

private:
    QString m_line;
};

FormFrame::FormFrame(const FormDefinition& definition, QWidget* parent)
    : QFrame(parent),
      m_body(new QGridLayout),
      m_buttons(new QVBoxLayout),
      m_footer(new QHBoxLayout),
      m_gap(gapFor(fontMetrics()))
{
    setObjectName(definition.name);
    setWindowTitle(definition.caption);
    setAccessibleName(definition.caption);
    setFrameStyle(QFrame::Box);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    auto* title = new TitleBar{definition, this};
    m_title = title;
    if (definition.minimiseBox)
        connect(title->addBox("minimiseBox", "–", "Minimizar"), &QToolButton::clicked, window(),
                &QWidget::showMinimized);
    m_closeBox = title->addBox("closeBox", "×", "Cerrar");

    auto* banner = new Banner{definition.banner};
    m_banner = new QVBoxLayout{banner};
    m_banner->setContentsMargins(2 * m_gap, m_gap + 2, 2 * m_gap, m_gap + 2);
    m_banner->setSpacing(m_gap);

    auto* column = new QFrame;
    column->setFrameStyle(QFrame::StyledPanel);
    column->setLayout(m_buttons);
    m_buttons->setContentsMargins(4, 4, 4, 4);
    m_buttons->setSpacing(3);
    m_buttons->addStretch();

    m_body->setSpacing(m_gap);
    m_body->setColumnStretch(1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(m_body);
    left->addStretch();
    left->addLayout(m_footer);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(2 * m_gap, 2 * m_gap, 2 * m_gap, 2 * m_gap);
    middle->setSpacing(2 * m_gap);
    middle->addLayout(left, 1);
    middle->addWidget(column);

    auto* content = new QWidget;
    m_content = content;
    auto* inside = new QVBoxLayout{content};
    inside->setContentsMargins({});
    inside->setSpacing(0);
    inside->addWidget(banner);
    inside->addLayout(middle, 1);

    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addWidget(title);
    whole->addWidget(new Body{content}, 1);
}

void FormFrame::fitInto(int width)
{
    for (LineLabel* label : m_lineLabels)
        label->keepToOne();
    // Only what cannot shrink counts: a grid gives up columns sooner than a label gives up its line.
    const auto leastWidth = [this] {
        forgetMeasures(*m_content);
        return std::max(m_title->minimumSizeHint().width(), m_content->minimumSizeHint().width()) +
               2 * frameWidth();
    };
    for (int least = leastWidth(); least > width;) {
        std::vector<LineLabel*> widestFirst = m_lineLabels;
        std::sort(widestFirst.begin(), widestFirst.end(), [](const LineLabel* one, const LineLabel* other) {
            return one->sizeHint().width() > other->sizeHint().width();
        });
        const auto broken = std::find_if(widestFirst.begin(), widestFirst.end(),
                                         [](LineLabel* label) { return label->breakIntoTwo(); });
        if (broken == widestFirst.end())
            return;
        // Where something else is wider, the label keeps its line.
        const int now = leastWidth();
        if (now >= least) {
            (*broken)->keepToOne();
            return;
        }
        least = now;
    }
}

QSize FormFrame::neededSize() const
{
    forgetMeasures(*m_content);
    const QSize title = m_title->sizeHint();
    const QSize content = m_content->sizeHint();
    return {std::max(title.width(), content.width()) + 2 * frameWidth(),
            title.height() + content.height() + 2 * frameWidth()};
}

QSize FormFrame::sizeHint() const
{
    return neededSize().expandedTo(m_designedSize);
}

void FormFrame::addBannerLine(const std::vector<LineItem>& left, const std::vector<LineItem>& right)
{
    QBoxLayout* line = lineOf(left, m_gap);
    append(*line, right);
    m_banner->addLayout(line);
}

void FormFrame::addLine(const QString& label, const std::vector<LineItem>& items)
{
    const int row = m_body->rowCount();
    m_lineLabels.push_back(new LineLabel{label});
    m_body->addWidget(m_lineLabels.back(), row, 0);
    m_body->addLayout(lineOf(items, m_gap, label), row, 1);
}

void FormFrame::addWideLine(const std::vector<LineItem>& items)
{
    m_body->addLayout(lineOf(items, m_gap), m_body->rowCount(), 0, 1, 2);
}

void FormFrame::addWide(QWidget& part)
{
    m_body->addWidget(&part, m_body->rowCount(), 0, 1, 2);
}

void FormFrame::addBeside(QWidget& part)
{
    m_body->addWidget(&part, 0, 2, -1, 1, Qt::AlignTop);
}

void FormFrame::addToButtonColumn(QWidget& button)
{
    // A column taller than a small desktop has room for gives up a little of its buttons' height, as the
    // grids beside it give up rows, before the form scrolls.
    button.setSizePolicy(button.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    m_buttons->insertWidget(m_buttons->count() - 1, &button);
}

void FormFrame::addToFooter(QWidget& part, Qt::Alignment side)
{
    m_footer->insertWidget(side == Qt::AlignLeft ? 0 : -1, &part, 1, side);
}

} // namespace vardel
