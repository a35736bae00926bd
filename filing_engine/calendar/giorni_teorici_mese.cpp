#include "filing_engine/calendar/giorni_teorici_mese.hpp"

#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/ore_teoriche_calendario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace dp = pds::dip;

constexpr int LD = 7;
// The calendar's month count that a class-'3' worker with option 'R' adds to his worked days.
constexpr int CONTATORE_GIORNI_R = 1;

bool lavorativo(char classe) {
    return classe == GIORNO_LAVORATIVO || classe == GIORNO_SABATO_TURNO ||
           classe == GIORNO_DOMENICA_TURNO;
}

}  // namespace

void sbGiorniTeoriciMese(const char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* busta, int* giorniLavorati, int* giorniPeriodo,
                         char* oreLavorate, char* orePeriodo) {
    int lavorati = 0, periodo = 0;
    Dec oreMese, oreNelPeriodo;
    const auto scrivi = [&] {
        if (giorniLavorati != nullptr) *giorniLavorati = lavorati;
        if (giorniPeriodo != nullptr) *giorniPeriodo = periodo;
        if (oreLavorate != nullptr) oreMese.salva(oreLavorate, LD);
        if (orePeriodo != nullptr) oreNelPeriodo.salva(orePeriodo, LD);
    };
    scrivi();
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr)
        return;

    int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    core::DataCivile mese = core::dataDaNumero(dal);
    if (dal <= 0 || al <= 0) {
        mese = core::dataDaNumero(pds::data(busta, bu::BU_DATA));
        if (mese.anno == 0) return;
        dal = core::numeroGiorno(mese.anno, mese.mese, 1);
        al = core::numeroGiorno(mese.anno, mese.mese, core::giorniNelMese(mese.anno, mese.mese));
    }

    const char classe = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO);
    const char opzione = *pds::posto(dipendente, pds::dip::DIP_MODO_RIPROPORZIONE);
    const bool presenze =
        pds::lettera(recordAzienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    const int giorniMese = core::giorniNelMese(mese.anno, mese.mese);
    const int32_t primo = core::numeroGiorno(mese.anno, mese.mese, 1);

    if (classe == '3' && opzione == 'S') {
        // Every day of the month is a day of work for this worker.
        for (int g = 0; g < giorniMese; ++g) {
            ++lavorati;
            if (primo + g >= dal && primo + g <= al) ++periodo;
        }
    } else {
        std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
        const int inizio = fnGiorniDaInizioPeriodo(parametri, mese.mese, mese.anno);
        if (inizio < 0 || fnLeggiCalendarioDipendente(dipendente, recordAzienda, parametri, busta,
                                                      classi.data(), nullptr) != 0)
            return;
        const bool terzaClasse = classe == '3';
        if (terzaClasse && opzione != ' ' && opzione != 'N' && opzione != 'R') {
            scrivi();
            return;
        }
        for (int g = 1; g <= giorniMese; ++g) {
            const int indice = inizio + g;
            if (indice < 1 || indice > GIORNI_FINESTRA_CLASSI) continue;
            if (!lavorativo(classi[static_cast<std::size_t>(indice)])) continue;
            const int32_t giorno = primo + g - 1;
            const bool nelPeriodo = giorno >= dal && giorno <= al;
            Dec ore;
            const bool conOre = presenze && (classe == '1' || opzione != 'S');
            if (conOre) {
                char data[4], valore[LD] = {};
                core::salvaInt32(data, giorno);
                fnOreOrarioGiorno(busta, valore, data, parametri, recordAzienda, dipendente);
                ore = Dec::carica(valore, LD);
            }
            // Hours count for the hourly worker and, with attendance, for the class-'3' worker.
            const bool sommaOre = conOre && (classe == '1' || terzaClasse);
            if (!terzaClasse || opzione != 'R') ++lavorati;
            if (sommaOre) oreMese += ore;
            if (nelPeriodo) {
                ++periodo;
                if (sommaOre) oreNelPeriodo += ore;
            }
        }
        if (terzaClasse && opzione == 'R') {
            int contatori[6] = {};
            fnContatoriCalendarioMese(dipendente, recordAzienda, busta, mese.anno, mese.mese,
                                      contatori);
            lavorati += contatori[CONTATORE_GIORNI_R];
        }
    }
    const Dec fattore = pds::dec(dipendente, dp::DIP_ORE_GIORNALIERE);
    if (oreMese.zero()) oreMese = Dec::daIntero(lavorati) * fattore;
    if (oreNelPeriodo.zero()) oreNelPeriodo = Dec::daIntero(periodo) * fattore;
    scrivi();
}

}  // namespace kal::filing
