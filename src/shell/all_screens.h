#pragma once

#include "common/app.h"

namespace vardel {

/// Wires the screens together, so that no screen's folder needs to know another's.
class AllScreens : public Screens {
public:
    AllScreens(Database& database, Identity identity, Clock clock = systemClock);
    Q_DISABLE_COPY_MOVE(AllScreens)

    App& app() { return m_app; }

    void wselpues(QString& workstation) override;
    void wselusua(int& user) override;
    void wselsucu(int& branch) override;
    void wselesca(int& scale) override;
    void wselescalon(int scale, Decimal& step) override;
    void tlogin() override;
    void tsucurs(int branch, TrnMode mode) override;
    void tescala(int scale) override;

private:
    App m_app;
};

} // namespace vardel
