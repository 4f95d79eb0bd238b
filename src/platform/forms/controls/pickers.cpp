/*
 * Drops a popup below a field, waits for the user, and hands back the date or number chosen, or
 * nothing. DropDown supplies the border, the placement and the blocking ask(); its user fills
 * cells() first and reads the result afterwards, while the popup still exists. In the calculator,
 * buttons and keyboard both end in press() or finish(), and finish() closes it only with a result
 * the mask accepts.
 */
#include "platform/forms/controls/pickers.h"

#include "platform/forms/controls/calculator.h"
#include "platform/values/session_settings.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace vardel {
namespace {

class DropDown : public QDialog {
public:
    DropDown(QWidget& field, const char* name) : QDialog(&field, Qt::Popup), m_cells(new QGridLayout{this})
    {
        setObjectName(name);
        setAttribute(Qt::WA_WindowPropagation);
        // The border is a child but not in the layout, so it takes no cell and
        // placeBelowTheField() has to size it. Made before the cells, it stays beneath them.
        auto* border = new QFrame{this};
        border->setFrameStyle(QFrame::Box);
        m_border = border;
        m_cells->setContentsMargins(5, 5, 5, 5);
        m_cells->setSpacing(3);
    }

    QGridLayout& cells() { return *m_cells; }

    bool ask()
    {
        // The placement reads width() and height(), so the size has to be settled first.
        adjustSize();
        placeBelowTheField();
        return exec() == QDialog::Accepted;
    }

protected:
    // Showing it can still change its size by a few pixels, which must not push it off the screen.
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        placeBelowTheField();
    }

private:
    // Shifts the popup left or up when it would cross the edge of the screen: 200 pixels wide,
    // below a field at x 1800 with room from 0 to 1919, it goes to 1720. The outer max keeps the
    // top left corner in view when the popup is larger than the screen.
    void placeBelowTheField()
    {
        m_border->setGeometry(rect());
        const QWidget& field = *parentWidget();
        const QRect room = field.screen()->availableGeometry();
        const QPoint below = field.mapToGlobal(QPoint{0, field.height()});
        move(std::max(room.left(), std::min(below.x(), room.right() + 1 - width())),
             std::max(room.top(), std::min(below.y(), room.bottom() + 1 - height())));
    }

    QGridLayout* m_cells;
    QWidget* m_border;
};

class CalculatorDropDown : public DropDown {
public:
    CalculatorDropDown(QWidget& field, const Decimal& start, const Mask& mask)
        : DropDown(field, "calculator"), m_calculator(start), m_mask(mask), m_display(new QLabel)
    {
        m_display->setObjectName("display");
        m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_display->setFrameStyle(QFrame::StyledPanel);
        m_display->setMargin(4);
        m_display->setAutoFillBackground(true);
        m_display->setBackgroundRole(QPalette::Base);
        cells().addWidget(m_display, 0, 0, 1, 4);

        // The separator replaces %1, which makes 17 keys in rows of four from row 1. The C, at
        // index 16, lands alone in row 5, and Aceptar fills the other three columns.
        const QString keys = QString("789/456*123-0%1=+C").arg(sessionSettings().decimalSeparator);
        for (int index = 0; index < keys.size(); ++index)
            cells().addWidget(button(keys[index], [this, key = keys[index]] { press(key); }), 1 + index / 4,
                              index % 4);
        cells().addWidget(button("Aceptar", [this] { finish(); }), 5, 1, 1, 3);
        m_display->setText(m_calculator.display());
    }

    Decimal result() const { return m_calculator.value().rounded(m_mask.decimals); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            finish();
        else if (event->key() == Qt::Key_Escape)
            reject();
        else if (!event->text().isEmpty())
            press(event->text().front());
    }

private:
    template <typename Action>
    QPushButton* button(const QString& caption, Action action)
    {
        auto* made = new QPushButton{caption};
        made->setObjectName(caption);
        // A click leaves the keyboard focus where it was, so typed keys keep reaching
        // keyPressEvent().
        made->setFocusPolicy(Qt::NoFocus);
        made->setAutoDefault(false);
        made->setMinimumSize(42, 30);
        made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(made, &QPushButton::clicked, action);
        return made;
    }

    void press(QChar key)
    {
        m_calculator.press(key);
        m_display->setText(m_calculator.display());
    }

    // Enter and Aceptar first act as the = key. After a failed calculation or a result the mask
    // refuses, the popup stays open, and the next key writes over the message.
    void finish()
    {
        press(u'=');
        if (m_calculator.failed())
            return;
        if (m_mask.accept(m_mask.format(result())))
            accept();
        else
            m_display->setText("Fuera de rango");
    }

    Calculator m_calculator;
    Mask m_mask;
    QLabel* m_display;
};

} // namespace

std::optional<Value> pickDate(QWidget& field, QDate start)
{
    DropDown dropDown{field, "calendar"};
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(QLocale{QLocale::Spanish, QLocale::Uruguay});
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange({100, 1, 1}, {9999, 12, 31});
    // Without a valid start the calendar stays on today, its default.
    if (start.isValid())
        calendar->setSelectedDate(start);
    dropDown.cells().addWidget(calendar);
    calendar->setFocus();
    QObject::connect(calendar, &QCalendarWidget::clicked, &dropDown, &QDialog::accept);
    QObject::connect(calendar, &QCalendarWidget::activated, &dropDown, &QDialog::accept);
    return dropDown.ask() ? std::optional<Value>{calendar->selectedDate()} : std::nullopt;
}

std::optional<Value> calculate(QWidget& field, const Decimal& start, const Mask& mask)
{
    CalculatorDropDown dropDown{field, start, mask};
    return dropDown.ask() ? std::optional<Value>{dropDown.result()} : std::nullopt;
}

} // namespace vardel
