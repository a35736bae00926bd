/*
 * Finds the pair of monthly and daily amounts that the employee's F data hold for a month. The two
 * public functions differ only in the set of fields they pass to coppiaDelMese, which picks the
 * record's year, the field group and the slot from the month. The month alone decides: whether the
 * year belongs to the increase is left to the caller.
 */
#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"

#include <cstring>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace df = pds::dipf;
using core::Dec;

constexpr int MODO_LETTURA = 1;

// Holds references, so the field descriptors must outlive the static sets built from them.
struct CampiCoppia {
    const pds::Campo& mensileLuglio;
    const pds::Campo& giornalieroLuglio;
    const pds::Campo& mensileGennaio;
    const pds::Campo& giornalieroGennaio;
};

int coppiaDelMese(const CampiCoppia& campi, int anno, int mese, int dipendente, char* mensile,
                  char* giornaliero) {
    if (mensile != nullptr) Dec{}.salva(mensile, 7);
    if (giornaliero != nullptr) Dec{}.salva(giornaliero, 7);
    const bool secondoSemestre = mese >= 7 && mese <= 12;
    const bool primoBimestre = mese == 1 || mese == 2;
    if (!secondoSemestre && !primoBimestre) return 0;
    std::vector<char> datiF(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    // October 2021 reads the 2021 record at slot 3 of the July fields; February 2022 also reads
    // the 2021 record, at slot 1 of the January fields.
    const int annoDati = secondoSemestre ? anno : anno - 1;
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            datiF.data(), annoDati, dipendente, MODO_LETTURA, 1) != 0)
        return 0;
    const int k = secondoSemestre ? mese - 7 : mese - 1;
    const Dec m =
        pds::dec(datiF.data(), secondoSemestre ? campi.mensileLuglio : campi.mensileGennaio, k);
    const Dec g = pds::dec(datiF.data(),
                           secondoSemestre ? campi.giornalieroLuglio : campi.giornalieroGennaio, k);
    // Half a pair counts as none. The outputs were cleared at the start, so the amount that was
    // found does not reach the caller.
    if (m.zero() || g.zero()) return 0;
    if (mensile != nullptr) m.salva(mensile, 7);
    if (giornaliero != nullptr) g.salva(giornaliero, 7);
    return 1;
}

}  // namespace

int fnImportiIncrementoDatiF(int anno, int mese, int dipendente, char* mensile, char* giornaliero) {
    static const CampiCoppia campi{df::DF_INCREMENTO_MENSILE, df::DF_INCREMENTO_GIORNALIERO,
                                   df::DF_INCREMENTO_MENSILE_GENNAIO,
                                   df::DF_INCREMENTO_GIORNALIERO_GENNAIO};
    return coppiaDelMese(campi, anno, mese, dipendente, mensile, giornaliero);
}

int fnImportiIncrementoDatiFSecondaVoce(int anno, int mese, int dipendente, char* mensile,
                                        char* giornaliero) {
    static const CampiCoppia campi{
        df::DF_SECONDO_INCREMENTO_MENSILE, df::DF_SECONDO_INCREMENTO_GIORNALIERO,
        df::DF_SECONDO_INCREMENTO_MENSILE_GENNAIO, df::DF_SECONDO_INCREMENTO_GIORNALIERO_GENNAIO};
    return coppiaDelMese(campi, anno, mese, dipendente, mensile, giornaliero);
}

}  // namespace kal::payslip
