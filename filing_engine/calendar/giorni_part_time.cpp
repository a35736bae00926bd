#include "filing_engine/calendar/giorni_part_time.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// Contract table: the weekly contract hours of the contract and level.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
// Payslip: the day count (three decimals) and the hours of a part-time month.
// Other payslip data: the hours of the month; new-adjustment data: the hours of sports and
// entertainment workers.
// Employee record.
// Company record: the attendance option.
constexpr int GIORNI_MESE_CONVENZIONALI = 26;
constexpr int MILLESIMI = 1000;

Dec ulteriori(const char* oreUlteriori) {
    return oreUlteriori != nullptr ? Dec::carica(oreUlteriori, LUNGHEZZA_DECIMALE) : Dec{};
}
bool partTime(const char* busta) {
    return pds::lettera(busta, bu::BU_PART_TIME) == 'P';
}
// The payslip's day count, stored with three decimals.
Dec conteggioGiorni(const char* busta) {
    return Dec::daScalato(Dec::Grezzo(pds::intero(busta, pds::buste::BU_GIORNI_PART_TIME)) *
                          (Dec::SCALA / MILLESIMI));
}

// Sports and entertainment workers are counted on their own hours from November 2015.
bool sportSpettacolo2015(const char* parametri, const char* recordLavoratore) {
    return fnIsTipoLavoratoreSportSpettacolo(recordLavoratore) != 0 &&
           fnPeriodoNonSuccessivo(parametri, 2015, 11) != 0;
}

// A walk over the base payslips of the month of every employee record of the person (the
// worker code of the employee record, through the worker key of the year's employee records).
class RapportiPersona {
  public:
    RapportiPersona() : dip_("dip", 'r', 'm'), buste_("buste", 'r', 'm') {}
    bool aperti() const { return dip_ && buste_; }
    // Calls `visita(dipendente, busta)` for each payslip of kind 'B' of the person in the month.
    template <class Visita>
    void visita(int anno, int mese, const char* codiceLavoratore, Visita visita) {
        std::vector<char> d(static_cast<std::size_t>(dip_.lunghezzaRecord()), 0);
        std::vector<char> r(static_cast<std::size_t>(buste_.lunghezzaRecord()), 0);
        if (dip_.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
        pds::setLettera(d, dp::DIP_TIPO, 'A');
        pds::setIntero(d.data(), dp::DIP_ANNO, anno);
        std::memcpy(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), codiceLavoratore,
                    dp::DIP_CODICE_LAVORATORE.lunghezza);
        for (int rc = dip_.leggiDaChiave(d); rc == 0; rc = dip_.leggiSuccessivo(d)) {
            if (pds::lettera(d, dp::DIP_TIPO) != 'A' ||
                pds::intero(d.data(), dp::DIP_ANNO) != anno ||
                std::memcmp(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), codiceLavoratore,
                            dp::DIP_CODICE_LAVORATORE.lunghezza) != 0)
                break;
            const int numero = pds::intero(d.data(), dp::DIP_NUMERO);
            std::fill(r.begin(), r.end(), 0);
            pds::setLettera(r, bu::BU_TIPO, 'B');
            pds::setIntero(r.data(), bu::BU_ANNO, anno);
            pds::setIntero(r.data(), bu::BU_DIPENDENTE, numero);
            pds::setIntero(r.data(), bu::BU_MESE, mese);
            for (int rb = buste_.leggiDaChiave(r); rb == 0; rb = buste_.leggiSuccessivo(r)) {
                if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
                    pds::intero(r.data(), bu::BU_ANNO) != anno ||
                    pds::intero(r.data(), bu::BU_DIPENDENTE) != numero ||
                    pds::intero(r.data(), bu::BU_MESE) != mese)
                    break;
                if (pds::lettera(r, bu::BU_GENERE) == 'B') visita(d.data(), r.data());
            }
        }
    }

  private:
    isam::ArchivioAperto dip_;
    isam::ArchivioAperto buste_;
};

// 1 when the employee was hired in the payslip's month after its first day, or the payslip's
// termination falls in that month before its last day.
bool meseParziale(const char* dipendente, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO), mese = pds::intero(busta, bu::BU_MESE);
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE));
    if (assunzione.anno == anno && assunzione.mese == mese && assunzione.giorno > 1) return true;
    const core::DataCivile cessazione =
        core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    return cessazione.anno == anno && cessazione.mese == mese &&
           cessazione.giorno < core::giorniNelMese(anno, mese);
}

bool tipoContribuzioneConSettimane(const char* busta, int azienda) {
    char tipo[2] = {' ', ' '};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, azienda, 0, 0) != 1) return false;
    const std::string_view t(tipo, 2);
    return t == "G0" || t == "G1" || t == "H0" || t == "H1";
}

}  // namespace

int fnOreAltriRapporti(const char* parametri, const char* /*recordAzienda*/,
                       const char* recordLavoratore, const char* busta, Dec& ore, Dec& giorni,
                       int mese, const char* oreUlteriori) {
    RapportiPersona rapporti;
    if (!rapporti.aperti()) return 1;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> proprio(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(
            proprio.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), lf::MODO_LEGGI, 0) != 0)
        return 1;
    const int azienda = aziendaParametri(parametri);
    const bool sportivo = sportSpettacolo2015(parametri, recordLavoratore);
    const Dec extra = ulteriori(oreUlteriori);
    std::vector<char> posizione(LUNGHEZZA_RECORD, 0), nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    rapporti.visita(
        anno, pds::intero(busta, bu::BU_MESE),
        pds::posto(proprio.data(), dp::DIP_CODICE_LAVORATORE),
        [&](const char* /*dipendente*/, const char* b) {
            if (fnHaPosizioneINPSBusta(b) == 0 ||
                fnLeggiPosizioneINPS_Busta(azienda, b, posizione.data()) <= 0 ||
                lf::fnLAVAccessoDatiNuovoConguaglioW32(b, nc.data(), lf::MODO_LEGGI, 0) != 0 ||
                fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordLavoratore, b, nc.data(),
                                               posizione.data()) != 0 ||
                !partTime(b))
                return;
            const Dec oreGiorno = pds::dec(b, bu::BU_ORE_GIORNALIERE);
            const Dec giorniBusta = pds::dec(b, bu::BU_GG_ORE_RETRIBUITE);
            const Dec oreSpettacolo =
                Dec::daIntero(pds::intero(nc.data(), pds::abuste::AB_GIORNI_MESE)) + extra;
            if (mese == 0 || mese != pds::intero(b, bu::BU_MESE)) {
                ore += sportivo ? oreSpettacolo : giorniBusta + extra * oreGiorno;
                return;
            }
            if (sportivo) {
                ore += oreSpettacolo;
                giorni += oreSpettacolo * oreGiorno;
                return;
            }
            ore += (giorniBusta.zero()
                        ? Dec::daIntero(pds::intero(b, pds::buste::BU_ORE_MESE)) * oreGiorno
                        : giorniBusta) +
                   extra * oreGiorno;
            const Dec conteggio = conteggioGiorni(b);
            giorni += (conteggio.zero() ? Dec::dividi(giorniBusta, oreGiorno) : conteggio) + extra;
        });
    return 0;
}

int fnGiorniOreAltriRapporti(const char* parametri, const char* recordLavoratore,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, Dec& t1, Dec& t2, Dec& t3,
                             const char* oreUlteriori) {
    const int azienda = aziendaParametri(parametri);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const char ptFt = fnCodificaTipoRapportoPT_FT(busta, dipendente, azienda);
    const char indDet = fnCodificaTipoRapportoInd_Det(azienda, annoParametri(parametri), dipendente,
                                                      supplementari, busta, nuovoConguaglio);
    std::vector<char> posizione(LUNGHEZZA_RECORD, 0);
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return -1;
    RapportiPersona rapporti;
    if (!rapporti.aperti()) return 1;
    const bool sportivo = sportSpettacolo2015(parametri, recordLavoratore) &&
                          *pds::posto(dipendente, pds::dip::DIP_ORE_DICHIARATE) != 'S' &&
                          *pds::posto(dipendente, pds::dip::DIP_1831) != 'S';
    const Dec extra = ulteriori(oreUlteriori);
    std::vector<char> supp(LUNGHEZZA_RECORD, 0), nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    rapporti.visita(
        anno, pds::intero(busta, bu::BU_MESE), pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
        [&](const char* d, const char* b) {
            const int numero = pds::intero(d, dp::DIP_NUMERO);
            if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supp.data(), anno, numero,
                                                                     lf::MODO_LEGGI, 0) != 0)
                return;
            const bool conNc =
                lf::fnLAVAccessoDatiNuovoConguaglioW32(b, nc.data(), lf::MODO_LEGGI, 0) == 0;
            if (pds::intero(b, bu::BU_POSIZIONE_INPS) !=
                    pds::intero(busta, bu::BU_POSIZIONE_INPS) ||
                fnCodificaTipoRapportoPT_FT(b, d, azienda) != ptFt ||
                fnCodificaTipoRapportoInd_Det(azienda, annoParametri(parametri), d, supp.data(), b,
                                              conNc ? nc.data() : nullptr) != indDet ||
                pds::intero(b, bu::BU_QUALIFICA) != pds::intero(busta, bu::BU_QUALIFICA))
                return;
            const Dec oreGiorno = pds::dec(b, bu::BU_ORE_GIORNALIERE);
            const char codice = pds::lettera(b, bu::BU_PART_TIME);
            if (sportivo) {
                const Dec ore =
                    (conNc ? Dec::daIntero(pds::intero(nc.data(), pds::abuste::AB_GIORNI_MESE))
                           : Dec{}) +
                    extra;
                if (codice == 'F') t1 += ore;
                if (codice == 'P') t2 += ore;
                t3 += ore * oreGiorno;
                return;
            }
            const Dec giorniBusta = pds::dec(b, bu::BU_GG_ORE_RETRIBUITE);
            if (codice == 'F') t1 += giorniBusta + extra;
            if (codice == 'P') {
                t2 += giorniBusta + extra * oreGiorno;
                if (pds::intero(b, pds::buste::BU_GIORNI_PART_TIME) != 0)
                    t3 += conteggioGiorni(b) + extra;
            }
        });
    return 0;
}

int fnGiorniPercentualePartTime(const char* parametri, const char* recordAzienda,
                                const char* recordLavoratore, const char* busta,
                                const char* dipendente, const char* supplementari, char* giorni,
                                char* figura, int forzaRapporti, int oreDaGiorni,
                                const char* oreUlteriori) {
    core::salvaInt16(giorni, 0);
    core::salvaInt16(figura, 0);
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = CODICE_TABELLA_CONTRATTI;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, dp::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) =
        *pds::posto(dipendente, dp::DIP_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 1;
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, 0), nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), lf::MODO_LEGGI, 0) != 0)
        return 1;
    const Dec oreContratto = pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
    Dec g, ore;
    bool conFigura = true;
    if (partTime(busta)) {
        const char tipo = pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME);
        const char classe = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO);
        if (tipo == 'R' || classe != '3') {
            fnOreAltriRapporti(parametri, recordAzienda, recordLavoratore, busta, ore, g, 0,
                               oreUlteriori);
        } else if (tipo == 'I') {
            if (meseParziale(dipendente, busta) || forzaRapporti != 0) {
                fnOreAltriRapporti(parametri, recordAzienda, recordLavoratore, busta, ore, g,
                                   pds::intero(busta, bu::BU_MESE), oreUlteriori);
            } else {
                Dec t1, t2, t3;
                fnGiorniOreAltriRapporti(parametri, recordLavoratore, dipendente, supplementari,
                                         busta, nc.data(), t1, t2, t3, oreUlteriori);
                g = Dec::daIntero(GIORNI_MESE_CONVENZIONALI) - t1;
                ore = t2;
                if (!t3.zero() || *pds::posto(recordAzienda,
                                              pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S') {
                    g = t3;
                    if (oreDaGiorni != 0 || t2.zero())
                        ore = t3 * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
                }
            }
        }
    } else {
        g = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) + ulteriori(oreUlteriori);
        conFigura = *pds::posto(dipendente, pds::dip::DIP_ORE_DICHIARATE) == 'S' ||
                    tipoContribuzioneConSettimane(busta, aziendaParametri(parametri));
        ore = pds::dec(altri.data(), pds::abuste::AB_ORE_MESE);
    }
    core::salvaInt16(giorni, static_cast<int16_t>(g.arrotondato(0).parteIntera()));
    if (conFigura) {
        const long long cento = (Dec::dividi(ore, oreContratto) * Dec::daIntero(100)).parteIntera();
        core::salvaInt16(figura, static_cast<int16_t>(std::min<long long>(
                                     std::max<long long>(cento, 0), FIGURA_PART_TIME_MASSIMA)));
    }
    return 0;
}

}  // namespace kal::filing
