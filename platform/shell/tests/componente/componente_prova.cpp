// A component library for the registry's tests: loaded by ProgID, it registers one job class.
#include <memory>

#include "platform/shell/registro_progid.hpp"

namespace {

// An inert job: setters do nothing and queries give false, null or 0. Only Buffer answers
// something of its own, the text by which the test knows the object came from this library.
class cProva : public kal::shell::IMainGest {
  public:
    void Show(int32_t, const kal::shell::ParametriShow&) override {}
    bool Execute(std::string_view) override { return false; }
    kal::shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(kal::shell::IMainForm*) override {}
    void setContenitore(kal::shell::ContenitoreHost*) override {}
    std::string Buffer() const override { return "cProva"; }
    void setBuffer(std::string) override {}
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
    bool IsActive() const override { return false; }
    bool RequireSelection() const override { return false; }
};

// Constructed while the library is being loaded, so the factory is in place before the registry
// looks again.
const kal::shell::RegistrazioneProgId registrazione{"KalProvaComponenti.cProva",
                                                    [] { return std::make_unique<cProva>(); }};

}  // namespace
