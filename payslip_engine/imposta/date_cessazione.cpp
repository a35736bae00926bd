#include "payslip_engine/imposta/date_cessazione.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/imposta/causali_automatiche_mese.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"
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
