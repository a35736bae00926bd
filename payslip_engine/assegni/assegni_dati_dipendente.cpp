/*
 * Looks up an employee's monthly and daily allowance amounts for a month, falling back on an
 * entitlement test when they are not both present. Both public amount functions go through one
 * shared reader and differ only in the pair of fields they pass. The fallback reads the employee's
 * master, rules out certain qualifications, then answers with the supplementary master's mark.
 * Nothing is kept between calls: each lookup reads the archives again into its own buffers.
 */
#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace di = pds::dip;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The allowance year runs from July to June: the year of its July and the month's place in it.
struct AnnoAssegni {
    int anno;
    int elemento;
};
// March 2022 gives year 2021 and element 3 + 5 = 8; July 2021 gives 2021 and 0, June 2022 gives
// 2021 and 11. The element stays within 0-11 only for months 1 to 12, which are not checked here.
AnnoAssegni annoAssegni(int mese, int anno) {
    return mese >= 7 ? AnnoAssegni{anno, mese - 7} : AnnoAssegni{anno - 1, mese + 5};
}

}  // namespace

int fnFlagAssegniAnagraficaSupplementare(int anno, int dipendente) {
    std::vector<char> dati(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), anno,
                                                                       dipendente, 1, 0) != 0)
        return 0;
    return pds::lettera(dati.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE) == 'S' ? 1 : 0;
}

int fnQualificaSenzaImportiINPS(const char* anagrafica) {
    const int qualifica = pds::intero(anagrafica, di::DIP_QUALIFICA);
    if (qualifica == 0 || pds::intero(anagrafica, di::DIP_SECONDO_CODICE_QUALIFICA) == 0) return 0;
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    // The table read must stay first in the chain: the kind is taken from `q`, which is still all
    // zero bytes until the read succeeds. A failed read therefore answers 0.
    return labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, '2', ARCHIVIO_TABQU, q.data(), 1) ==
                       1 &&
                   fnCodiceSituazioneFamiliare(anagrafica) == 'I' &&
                   pds::lettera(q.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '1'
               ? 1
               : 0;
}

int fnAssegniFamiliariDaQualificaDipendente(int mese, int anno, int dipendente) {
    std::vector<char> anagrafica(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, 1,
                                                          0) != 0)
        return 0;
    if (fnQualificaSenzaImportiINPS(anagrafica.data()) == 1) return 0;
    // The master above is read with the calendar year, the mark with the allowance year: for March
    // 2022 they are 2022 and 2021.
    return fnFlagAssegniAnagraficaSupplementare(mese >= 7 ? anno : anno - 1, dipendente);
}

namespace {

// The month's pair of amounts (monthly, daily) of the data C of the allowance year.
int importiINPS(int anno, int mese, int dipendente, char* mensile, char* giornaliero,
                const pds::Campo& campoMensile, const pds::Campo& campoGiornaliero) {
    // Cleared before any read, so a caller that ignores the answer still loads zeros rather than
    // old bytes.
    for (char* p : {mensile, giornaliero})
        if (p != nullptr) std::memset(p, 0, 7);
    const AnnoAssegni a = annoAssegni(mese, anno);
    std::vector<char> datiC(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), a.anno,
                                                                     dipendente, 1, 0) == 0) {
        const core::Dec m = pds::dec(datiC.data(), campoMensile, a.elemento);
        const core::Dec g = pds::dec(datiC.data(), campoGiornaliero, a.elemento);
        // A pair counts only when complete: a monthly amount with a zero daily one is dropped, and
        // both outputs stay zero.
        if (!m.zero() && !g.zero()) {
            if (mensile != nullptr) m.salva(mensile, 7);
            if (giornaliero != nullptr) g.salva(giornaliero, 7);
            return 1;
        }
    }
    // Takes the calendar month and year, not `a.anno`, because the callee shifts the year itself.
    // An answer of 1 from here comes with zero amounts, so 1 alone doesn't prove that amounts were
    // found.
    return fnAssegniFamiliariDaQualificaDipendente(mese, anno, dipendente);
}

}  // namespace

int ANF_fnImportiINPSAssegniEx(int anno, int mese, int dipendente, char* mensile,
                               char* giornaliero) {
    return importiINPS(anno, mese, dipendente, mensile, giornaliero, pds::dipc::DC_ANF_INPS_MENSILE,
                       pds::dipc::DC_ANF_INPS_GIORNALIERO);
}

int fnImportiINPSAssegniAnfcon(int anno, int mese, int dipendente, char* mensile,
                               char* giornaliero) {
    return importiINPS(anno, mese, dipendente, mensile, giornaliero,
                       pds::dipc::DC_ANF_SECONDO_MENSILE, pds::dipc::DC_ANF_SECONDO_GIORNALIERO);
}

}  // namespace kal::payslip
