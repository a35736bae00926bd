#pragma once
// The special rows of a sport and entertainment worker (tele_s): "Brano", one piece recorded in a
// studio (kind "M": its code, pay band, conventional base, studio contribution and day), and
// "Compenso diritti", one payment of rights (kind "N": the classification of the worker, the
// amount and contribution of the rights and the period of the original performance). A piece
// needs its band, and a band outside the list is only a warning; a rights payment needs its
// amount, and its classification codes must be in their tables.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

// The inputs of a worker's classification in a row dialog, by their place in its control array:
// the three qualifications (sections "A", "B", "C"), the contribution type, the worker type and
// the company's INPS position.
struct InputInquadramento {
    int qualifica1;
    int qualifica2;
    int qualifica3;
    int tipoContribuzione;
    int tipoLavoratore;
    int matricola;
};

// Sets the classification inputs of `dialogo` (lengths, upper case, action lists) and connects
// their look-ups: the qualification, contribution-type and worker-type views (F4 on the worker
// type: the list of the worker types), the company's INPS positions.
void sbPreparaInputInquadramento(DialogoRiga& dialogo, const InputInquadramento& input);
// The checks of the classification's codes, in the order qualification 1, 2, 3, contribution
// type, worker type; each fault of level 2.
void sbControllaInquadramento(const DialogoRiga& dialogo, const InputInquadramento& input,
                              ui::LogValidazione& log, ui::KalInput*& primo);

class frmInsModBrani : public DialogoRiga {
  public:
    frmInsModBrani();
    // F5 on the band: the list of the bands from the band stored; the chosen one is stored.
    void sbListaFasce();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

class frmInsModDiritti : public DialogoRiga {
  public:
    frmInsModDiritti();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
