#pragma once

#include <QProxyStyle>

namespace vardel {

/// The application's own style, whose standard icons are read only when one is first drawn. The menu bar
/// asks for one as it is made, for the button that it shows only when its menus do not fit, and reading
/// that picture would load every image format that Qt knows.
class IconsOnDemandStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace vardel
