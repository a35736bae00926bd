/*
 * Fills the work record of the window with the key and hourly pay of a reference payslip. A
 * payslip already found skips the archive and goes straight to the copy; otherwise the key is
 * built from the work record and read exactly, with the current payslip as fallback for its own
 * month.
 */
#include "payslip_engine/causali/busta_riferimento_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fc = pds::finestra_cig;
using core::Dec;

// Bytes handed back to the caller, whose payslip buffer must be at least this long.
constexpr int LUNGHEZZA = 2048;
// Lire to the euro, for a reference payslip paid before 2002.
constexpr int ANNO_EURO = 2002;
// The rate 1936.27 is built from whole numbers, 193627 hundredths brought to the decimal's own
// scale, so no floating-point rounding enters it.
constexpr Dec LIRE_PER_EURO = Dec::daScalato(193627 * (Dec::SCALA / 100));

}  // namespace

int fnControllaBustaRiferimento(char* finestra, char* busta, const pds::Campo& mese, int* trovata) {
    if (*trovata == 0) {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) {
            char testo[96];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio : buste",
                          buste.errore());
            sbErroreBusta(99, testo);
            return 1;
        }
        // At least 2,048 bytes even if the archive's record is shorter, because the copy below
        // takes that many whatever was read.
        std::vector<char> r(static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA)),
                            '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, pds::intero(finestra, fc::FC_ANNO_RIFERIMENTO));
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, pds::intero(finestra, fc::FC_DIPENDENTE));
        pds::setIntero(r.data(), bu::BU_MESE, pds::intero(finestra, mese));
        pds::setLettera(r.data(), bu::BU_GENERE, pds::lettera(finestra, fc::FC_GENERE_RIFERIMENTO));
        pds::setIntero(r.data(), bu::BU_NUMERO, pds::intero(finestra, fc::FC_NUMERO_RIFERIMENTO));
        if (buste.leggiEsatto(std::span<char>(
                r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()))) == 0) {
            std::copy_n(r.begin(), LUNGHEZZA, busta);
            *trovata = 1;
        } else if (pds::intero(finestra, mese) != pds::intero(finestra, fc::FC_MESE_BUSTA)) {
            pds::setIntero(finestra, mese, 0);
            return 1;
        } else {
            // The current payslip stands in through the work record alone: `busta` is not filled
            // and `*trovata` stays 0, so a caller must not read the payslip after an answer of 0
            // without looking at that flag.
            pds::setDec(finestra, fc::FC_PAGA_ORARIA, pds::dec(finestra, fc::FC_PAGA_ORARIA_BUSTA));
            pds::setIntero(finestra, mese, pds::intero(finestra, fc::FC_MESE_BUSTA));
            pds::setIntero(finestra, fc::FC_ANNO_RIFERIMENTO, pds::intero(finestra, fc::FC_ANNO));
            return 0;
        }
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    pds::setIntero(finestra, fc::FC_ANNO_RIFERIMENTO, anno);
    pds::setIntero(finestra, fc::FC_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(finestra, mese, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(finestra, fc::FC_GENERE_RIFERIMENTO, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(finestra, fc::FC_NUMERO_RIFERIMENTO, pds::intero(busta, bu::BU_NUMERO));
    Dec paga = pds::dec(busta, bu::BU_PAGA_ORARIA);
    // The payslip's own year decides, not the window's: with the currency flag set, 19,362.70 lire
    // of 2001 become 10.00000, while a payslip of 2002 is taken as it stands.
    if (valoriModulo().flagValuta != 0 && anno < ANNO_EURO)
        paga = Dec::dividi(paga, LIRE_PER_EURO).arrotondato(5);
    pds::setDec(finestra, fc::FC_PAGA_ORARIA, paga);
    return 0;
}

}  // namespace kal::payslip
