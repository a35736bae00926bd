#pragma once
// The host's container (`ContenitoreShell`, `ContenitoreHost`): the window that embeds a job's
// form and answers commands by name.
//
// Commands the jobs send (flag 0; the argument as the command needs it):
//   "RichiestaAltezzaForm"  the argument receives the height in twips offered to the form
//   "DisabilitaOutLookBar"  / "AbilitaOutLookBar"  the host's side panel off and on again
//   "REFRESHSTATOA"         the host shows the current company's header again
// Unknown commands answer false and change nothing.

#include <cstdint>
#include <string_view>

#include "platform/shell/i_main_form.hpp"
#include "platform/shell/stato_barra_standard.hpp"

namespace kal::shell {

class ContenitoreHost {
  public:
    virtual ~ContenitoreHost() = default;

    // True when the command is known and was carried out.
    virtual bool Comando(std::string_view nome, int32_t flag, int32_t* argomento = nullptr) = 0;
    // The company the host works on; 0 when none.
    virtual int32_t CodiceAziendaCorrente() const = 0;
    // Keys and toolbar changes that the form did not handle, relayed to the host.
    virtual void KeyDownForm(int16_t codiceTasto, int16_t maiuscole) = 0;
    virtual void KeyUpForm(int16_t codiceTasto, int16_t maiuscole) = 0;
    virtual void StdTbChange(const StatoBarraStandard& stato) = 0;
    // Puts the form in the central area (replacing one shown before) or takes it away.
    virtual void IncorporaForm(IMainForm& form) = 0;
    virtual void RimuoviForm(IMainForm& form) = 0;
    // The container's window as a 32-bit window handle (the first element of a job's Param).
    virtual uint32_t FinestraContenitore() const = 0;
};

}  // namespace kal::shell
