/*
 * Puts off fetching a standard icon until something first paints, measures or tests it. The style
 * hands out a QIcon around an engine that only remembers the request; the engine's first use asks
 * the base style, and later calls go to the icon kept then. Requests with a style option are
 * answered at once.
 */
#include "platform/forms/window/icons_on_demand_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace vardel {
namespace {

/// The style's icon, asked of it at the first use.
class IconOnDemand : public QIconEngine {
public:
    IconOnDemand(const IconsOnDemandStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_asked(std::make_shared<Asked>(style, which, widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1, mode, state);
    }
    // The size comes in device pixels, while QIcon::pixmap multiplies by the ratio itself: 32 by
    // 32 at scale 2 is asked for as 16 by 16.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // Copies share one Asked, so whichever is used first fetches the icon for all.
    QIconEngine* clone() const override { return new IconOnDemand(*this); }

private:
    struct Asked {
        Asked(const IconsOnDemandStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
            : style(const_cast<IconsOnDemandStyle*>(style)),
              which(which),
              widget(const_cast<QWidget*>(widget))
        {
        }
        // Style and widget may be destroyed before the first use; the pointers then read null.
        QPointer<IconsOnDemandStyle> style;
        QStyle::StandardPixmap which;
        QPointer<QWidget> widget;
        std::optional<QIcon> icon;
    };

    const QIcon& icon() const
    {
        Asked& asked = *m_asked;
        // The qualified call skips the override below, which would return another IconOnDemand and
        // recurse without end. An empty icon is kept too, and not asked for again.
        if (!asked.icon)
            asked.icon = asked.style
                             ? asked.style->QProxyStyle::standardIcon(asked.which, nullptr, asked.widget)
                             : QIcon{};
        return *asked.icon;
    }

    std::shared_ptr<Asked> m_asked;
};

} // namespace

QIcon IconsOnDemandStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const
{
    // An option lasts only for the call.
    if (option)
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon{new IconOnDemand{this, which, widget}};
}

} // namespace vardel
