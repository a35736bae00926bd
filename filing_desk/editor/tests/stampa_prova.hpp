#pragma once
// A print job of the tests that records what a window hands it (the options buffer, the show
// parameters, how many prints), answers as active or fails when told, registered under a ProgID.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/shell/i_main_gest.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::desk::prova {

struct StampaRegistrata {
    std::string buffer;
    shell::ParametriShow parametri;
    int mostrate = 0;
    bool attiva = false;
    bool fallisce = false;
};

class JobStampaProva : public shell::IMainGest {
  public:
    explicit JobStampaProva(StampaRegistrata& r) : r_(r) {}
    void Show(int32_t modo, const shell::ParametriShow& parametri) override {
        if (r_.fallisce) throw std::runtime_error("stampante non disponibile");
        EXPECT_EQ(modo, 1);
        r_.parametri = parametri;
        ++r_.mostrate;
    }
    bool Execute(std::string_view) override { return false; }
    shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(shell::IMainForm*) override {}
    void setContenitore(shell::ContenitoreHost*) override {}
    std::string Buffer() const override { return r_.buffer; }
    void setBuffer(std::string buffer) override { r_.buffer = std::move(buffer); }
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
    bool IsActive() const override { return r_.attiva; }
    bool RequireSelection() const override { return false; }

  private:
    StampaRegistrata& r_;
};

inline void registraStampa(std::string_view progId, StampaRegistrata& r) {
    shell::registraProgId(progId, [&r] { return std::make_unique<JobStampaProva>(r); });
}

}  // namespace kal::desk::prova
