// The detail windows of the worker sections as the desk shows them: the reconciliation detail of
// a mapped amount, the company-contribution detail of an exemption and the regularisation detail.

#include <QDialog>

#include "filing_desk/editor/sezioni/frm_dett_regol.hpp"
#include "filing_desk/editor/sezioni/frm_esonero190_dettaglio.hpp"
#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk::editor {

namespace {

void esegui(QDialog& finestra) {
    if (finestreSezioni().eseguiFinestra)
        finestreSezioni().eseguiFinestra(finestra);
    else
        finestra.exec();
}

}  // namespace

bool fnApriDettaglioMappatura(const DettaglioMappatura& d, std::string& totale) {
    if (finestreSezioni().dettaglioMappatura)
        return finestreSezioni().dettaglioMappatura(d, totale);
    frmGestioneTeleRil finestra;
    finestra.Record(d.record);
    finestra.RecordMTele(d.recordMTele);
    finestra.AnnoDenuncia(d.anno);
    finestra.MeseDenuncia(d.mese);
    finestra.CodiceFiscale(d.codiceFiscale);
    finestra.MatricolaInps(d.matricolaInps);
    finestra.CodiceMappatura(d.codiceMappatura);
    finestra.ChildApp(d.contesto);
    finestra.CodiceAzienda(d.codiceAzienda);
    finestra.HtmlHelp(d.guida);
    finestra.Form_Load();
    esegui(finestra);
    if (!finestra.Changed()) return false;
    totale = finestra.TotaleCampo();
    return true;
}

void sbApriDettaglioEsonero(toolbox::AISRecord& record, toolbox::AISRecord* recordTelR2,
                            int32_t codiceAzienda, GuidaHtml* guida) {
    if (finestreSezioni().dettaglioEsonero) {
        finestreSezioni().dettaglioEsonero(record, codiceAzienda);
        return;
    }
    frmEsonero190_Dettaglio finestra;
    finestra.Record(&record);
    finestra.RecordTelR2(recordTelR2);
    finestra.CodiceAzienda(codiceAzienda);
    finestra.HtmlHelp(guida);
    finestra.Form_Load();
    esegui(finestra);
}

bool fnApriDettaglioRegolarizzazione(toolbox::AISRecord& record, const std::string& macroCampi,
                                     int32_t codiceAzienda, GuidaHtml* guida) {
    if (finestreSezioni().dettaglioRegolarizzazione)
        return finestreSezioni().dettaglioRegolarizzazione(record, macroCampi, codiceAzienda);
    frmDettRegol dialogo;
    dialogo.MacroCampi(macroCampi);
    dialogo.HtmlHelp(guida);
    dialogo.Record(&record);
    dialogo.Form_Load();
    if (finestreSezioni().eseguiDialogo)
        finestreSezioni().eseguiDialogo(dialogo);
    else
        dialogo.exec();
    return dialogo.Changed();
}

}  // namespace kal::desk::editor
