#include "payslip_engine/testata/date_cessazione.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/mensilita_tfr/causali_automatiche_mese.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;

constexpr int STILE_AVVISO = 12;

void avviso(int riga, int colonna, const char* testo) {
    fnMessaggioBusta(riga, colonna, 0, STILE_AVVISO, testo);
}

bool impostato(char c) {
    return c == 'S';
}

// Takes the termination date back off the payslip.
void ritiraData(CalcoloBustaContext* ctx, char* uscita, int32_t dataPrecedente, char* altriDati) {
    char* busta = ctx->recordBusta;
    if (dataPrecedente != 0) fnInserisciCausaliAutomaticheMese(ctx, altriDati, 1);
    pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
    pds::setLettera(busta, bu::BU_CONTRIBUTIVA, ' ');
    if (uscita != nullptr) *uscita = ' ';
    pds::setData(busta, bu::BU_DATA_CESSAZIONE, 0);
    pds::setLettera(busta, bu::BU_TIPO_FINE_RAPPORTO, ' ');
    pds::setTesto(busta, bu::BU_MOTIVO_CESSAZIONE, "");
    pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'N');
    sbAzzeraCampiFiscaliBusta(ctx);
}

// The termination mark: the payslip carries the tax adjustment at termination.
void segnaCessazione(CalcoloBustaContext* ctx, int32_t dataPrecedente, char* altriDati) {
    char* busta = ctx->recordBusta;
    pds::setLettera(busta, bu::BU_CONTRIBUTIVA, 'C');
    if (dataPrecedente != 0 && dataPrecedente != pds::data(busta, bu::BU_DATA_CESSAZIONE))
        fnInserisciCausaliAutomaticheMese(ctx, altriDati, 1);
}

}  // namespace

int fnEsistonoBusteDopoLicenziamento(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    const core::DataCivile t = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), bu::BU_TIPO, 'B');
    pds::setIntero(record.data(), bu::BU_ANNO, t.anno);
    pds::setIntero(record.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), bu::BU_MESE, t.mese + 1);
    // From the additional payslips of the month after the termination, which the key puts
    // before the base ones of that month.
    pds::setLettera(record.data(), bu::BU_GENERE, 'A');
    pds::setIntero(record.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) > annoBusta) break;
        // The employee's payslips of a year follow one another in the key.
        if (pds::intero(r, bu::BU_DIPENDENTE) != dipendente) break;
        if (pds::intero(r, bu::BU_ANNO) == annoBusta && pds::intero(r, bu::BU_MESE) >= meseBusta)
            break;
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere == 'B' || genere == 'A') return 1;
    }
    return 0;
}

int fnProspettoMalattiaInfortunioMese(CalcoloBustaContext* ctx, char* record, int tipo) {
    const char* busta = ctx->recordBusta;
    const bool infortunio = tipo == 1 || tipo == 3;
    const char* nome = infortunio ? "infor" : "buste";
    isam::ArchivioAperto archivio(nome, 'r', 'm');
    if (!archivio) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), nome);
        sbErroreBusta(99, testo);
        return 0;
    }
    const char genere = infortunio ? 'I' : 'M';
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setLettera(letto.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(letto.data(), busta, *c);
    pds::setLettera(letto.data(), bu::BU_GENERE, genere);
    pds::setIntero(letto.data(), bu::BU_NUMERO, 0);
    int prospetti = 0;
    int confermati = 0;
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        const char* r = letto.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
            pds::intero(r, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::lettera(r, bu::BU_GENERE) != genere)
            break;
        if (record != nullptr) std::memcpy(record, r, letto.size());
        ++prospetti;
        const int32_t dal =
            infortunio ? pds::data(r, inf::IF_INIZIO) : pds::data(r, bu::BU_PRIMO_GIORNO_PROSPETTO);
        const int32_t al =
            infortunio ? pds::data(r, inf::IF_FINE) : pds::data(r, bu::BU_ULTIMO_GIORNO_PROSPETTO);
        const char confermato = infortunio ? pds::lettera(r, inf::IF_PROSPETTO_CONFERMATO)
                                           : pds::lettera(r, bu::BU_PROSPETTO_CONFERMATO);
        if (confermato == 'S') ++confermati;
        if (tipo >= 2 && cessazione >= dal && cessazione < al) return 1;
    }
    if (tipo >= 2) return 0;
    const char segno = pds::lettera(busta, infortunio ? bu::BU_INFORTUNIO : bu::BU_MALATTIA);
    if (segno != 'S') return 0;
    return prospetti > 0 && confermati == 0 ? 0 : 2;
}

int fnControllaDateCessazione(CalcoloBustaContext* ctx, char* uscita, int32_t dataPrecedente,
                              char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool decesso = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '5';
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const core::DataCivile t = core::dataDaNumero(cessazione);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    bool rifiutata = false;
    if (cessazione < pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE)) {
        avviso(4, 18,
               decesso ? "La data di decesso risulta essere antecedente alla data di "
                         "assunzione."
                       : "La data di licenziamento risulta essere antecedente alla data "
                         "di assunzione.");
        rifiutata = true;
    }
    if (t.anno == annoBusta && meseBusta < t.mese) {
        avviso(4, 14,
               decesso ? "Il mese di decesso risulta essere successivo rispetto al mese di "
                         "elaborazione della busta paga.\nCon questa condizione non \xe8"
                         " "
                         "possibile il fine rapporto del dipendente."
                       : "Il mese di licenziamento risulta essere successivo rispetto al "
                         "mese di elaborazione della busta paga.\nCon questa condizione "
                         "non \xe8"
                         " possibile il fine rapporto del dipendente.");
        rifiutata = true;
    } else if (t.anno > annoBusta) {
        avviso(4, 17,
               decesso ? "L'anno di decesso risulta essere diverso rispetto all'anno di "
                         "elaborazione della busta paga."
                       : "L'anno di licenziamento risulta essere diverso rispetto "
                         "all'anno di elaborazione della busta paga.");
        rifiutata = true;
    } else if (t.anno == annoBusta && t.mese < meseBusta) {
        if (fnEsistonoBusteDopoLicenziamento(ctx) != 0) {
            avviso(4, 14,
                   "Non \xe8"
                   " possibile eseguire il conguaglio differito poich\xe8"
                   " tra la data di "
                   "licenziamento ed il periodo di elaborazione della presente busta, sono "
                   "presenti delle buste paga.");
            rifiutata = true;
        } else {
            avviso(4, 14,
                   decesso ? "Il mese di decesso risulta essere antecedente rispetto al "
                             "mese di elaborazione della busta paga.\nIn questa "
                             "condizione in busta paga saranno erogati soltanto gli oneri "
                             "non goduti ed aggiuntivi."
                           : "Il mese di licenziamento risulta essere antecedente rispetto "
                             "al mese di elaborazione della  busta paga.\nIn questa "
                             "condizione in busta paga saranno erogati soltanto gli oneri "
                             "non goduti ed aggiuntivi.");
        }
    }
    // A refused date leaves the payslip's marks as they were.
    if (rifiutata) return 1;
    if (decesso) {
        pds::setLettera(busta, bu::BU_DECESSO, 'S');
        if (fnIsBustaSecondaria(busta) == 0 &&
            impostato(pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE)))
            segnaCessazione(ctx, dataPrecedente, altriDati);
    } else if (impostato(pds::lettera(busta, bu::BU_MALATTIA)) ||
               impostato(pds::lettera(busta, bu::BU_INFORTUNIO))) {
        if (fnProspettoMalattiaInfortunioMese(ctx, nullptr, 2) == 1) {
            avviso(3, 18,
                   "Per il dipendente \xe8"
                   " stato elaborato un prospetto di malattia nel mese. "
                   "La data di licenziamento cade all'interno del periodo selezionato per il "
                   "calcolo della malattia.");
            ritiraData(ctx, uscita, dataPrecedente, altriDati);
            return 1;
        }
        if (fnProspettoMalattiaInfortunioMese(ctx, nullptr, 3) == 1) {
            avviso(3, 18,
                   "Per il dipendente \xe8"
                   " stato elaborato un prospetto di infortunio nel "
                   "mese. La data di licenziamento cade all'interno del periodo selezionato "
                   "per il calcolo  dell'infortunio.");
            ritiraData(ctx, uscita, dataPrecedente, altriDati);
            return 1;
        }
        segnaCessazione(ctx, dataPrecedente, altriDati);
    } else if (impostato(pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE))) {
        segnaCessazione(ctx, dataPrecedente, altriDati);
    }
    // The municipal surcharge table of the employee's municipality settled: the amount and the
    // exemption are work values of the check, which needs only the table.
    const bool primo = pds::testo(anagrafica, dip::DIP_COMUNE) != std::string_view("    ");
    const std::string comune(primo ? pds::testo(anagrafica, dip::DIP_COMUNE)
                                   : pds::testo(anagrafica, dip::DIP_COMUNE_2));
    const int numero =
        pds::intero(anagrafica, primo ? dip::DIP_NUMERO_COMUNE : dip::DIP_NUMERO_COMUNE_2);
    char importo[7] = {};
    char esenzione = ' ';
    fnAddizionaleComunaleDelComune(ctx, comune.c_str(), numero, importo, &esenzione,
                                   pds::posto(busta, bu::BU_IMPONIBILE_ADDIZIONALI), altriDati, 2);
    return 0;
}

}  // namespace kal::payslip
