#include "payslip_engine/eventi/percentuale_indennita_congedo.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/eventi/giorni_conor_presenze.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace di = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

// The host's action that lets the user choose the employee's INPS indemnity table.
constexpr int AZIONE_TABELLA_INDENNITA = 33;

bool leggiTabella(int codice, char* record) {
    pds::setLettera(record, tc::TC_TIPO, '3');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, '3', "/usr/pag/base/tabco", record, 0) ==
           1;
}

}  // namespace

int fnImpostaPercentualeIndennitaCongedo(CalcoloBustaContext* ctx, char* anagrafica, char* giorni,
                                         char* percentuale, const char* personalizzazione,
                                         const char* evento, int causale) {
    std::vector<char> tabella(2048, '\0');
    int codice = pds::intero(anagrafica, di::DIP_TABELLA_INDENNITA);
    if (codice == 0) {
        codice = fnChiamaHost(ctx, AZIONE_TABELLA_INDENNITA);
        if (codice < 1 || !leggiTabella(codice, tabella.data())) return -1;
        pds::setIntero(anagrafica, di::DIP_TABELLA_INDENNITA, codice);
        fnAggiornaAnagraficaDipendente(ctx, anagrafica, 1);
    }
    if (!leggiTabella(codice, tabella.data())) return -1;

    const std::string_view p(personalizzazione != nullptr ? personalizzazione : "");
    const bool conor = p.substr(0, 5) == "CONOR";
    Dec p100;
    if (p.substr(0, 6) != "CDVVGG" && p.substr(0, 6) != "CDVVHH") {
        p100 = labor::svc5::NuovoCongedoPaternita_fnIsCausalePerc80W32(causale) != 0
                   ? Dec::daIntero(80)
                   : pds::dec(tabella.data(), tc::TC_PERCENTUALE_INDENNITA_CONGEDO);
        p100.salva(percentuale, 7);
    }
    if (conor && (fnIsCodiceConorSenzaEventoCig(evento) != 0 ||
                  fnIsCausaleConorSenzaEventoCig(causale) != 0)) {
        // The leave without a wage-supplement event is paid at half, on its days counted again
        // from the attendance summary.
        Dec::daIntero(50).salva(percentuale, 7);
        fnRicalcolaGiorniConorDaPresenze(ctx, giorni, personalizzazione, evento, causale);
    } else if (conor && labor::svc5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(causale) != 0) {
        pds::dec(tabella.data(), tc::TC_PERCENTUALE_INDENNITA_PATERNITA).salva(percentuale, 7);
    }
    return 0;
}

}  // namespace kal::payslip
