// A payslip of an installation computed and saved by the payslip engine alone, without the
// front's change of the company made whole, so that only the engine's own scope holds its writes:
//   salva_busta_motore RADICE DITTA DIPENDENTE ANNO MESE OPERAZIONE
// computes the payslip with OPERAZIONE ("IMM" a new payslip, then saved; "DIP2" the stored one
// computed again and registered; "DIP" the stored one computed again, which writes its holiday
// and leave ledger and its calculation log but registers nothing). Exit 0 when the payslip is
// saved, or computed for "DIP".
//   salva_busta_motore RADICE DITTA
// only opens the company's archives as the next change of its payslips does, and exits 0.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/calcolo_mensile/installazione.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/blocco_azienda.hpp"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "uso: %s RADICE DITTA [DIPENDENTE ANNO MESE OPERAZIONE]\n", argv[0]);
        return 2;
    }
    if (!kal::app::apriInstallazione(argv[1])) return 2;
    setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    const int ditta = std::atoi(argv[2]);
    if (argc == 3) {
        kal::isam::AmbitoModifica ambito(kal::isam::cartelleAzienda(ditta));
        return ambito.proprio() && ambito.chiudi() == 0 ? 0 : 1;
    }
    kal::app::RichiestaBusta r{ditta, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    r.operazione = argv[6];
    r.salva = std::strcmp(argv[6], "IMM") == 0;
    return kal::app::calcolaBustaMese(r, stdout) == 0 ? 0 : 1;
}
