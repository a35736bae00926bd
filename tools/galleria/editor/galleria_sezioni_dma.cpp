// The gallery's pictures of the public-sector browse sections, on company 0001's declaration of
// March 2024: the further amounts due "Z2" (fund 2, reference period February 2024, kind "01",
// 1,250.00), the amounts put to adjustment "AC" (kind "002", 310.40) and Mario Rossi's
// depreciation rows of his pay record 1: instalment 15 of 36 of plan 41 (2023-01-01 to
// 2025-12-31), 250.00 paid, reference month February 2024, fund 2; his period of the month, his
// classification and his managements, a municipal clerk's end-of-service management, and the
// company data of the sample's public body.

#include <QWidget>
#include <functional>

#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma_gestioni.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

namespace {

using Valori = std::vector<std::pair<const char*, const char*>>;

// One row of a company archive, by field name.
bool scriviRiga(toolbox::PdsDescrittore& pds, const char* archivio, int layout,
                const Valori& valori, const std::vector<std::pair<const char*, int32_t>>& date) {
    const std::string percorso = std::string("/usr/lav/0001/") + archivio;
    testing::creaArchivio(archivio, percorso);
    toolbox::AISArchivio righe;
    auto r = pds.RecordVuoto(layout);
    if (r == nullptr || !righe.OpenTable(percorso, 3, 2, 0)) return false;
    r->ImpostaNumeroArchivio(righe.NumeroArchivio());
    for (const auto& [campo, valore] : valori)
        r->Campo(campo)->ImpostaValore(valore);
    for (const auto& [campo, giorno] : date)
        r->Campo(campo)->ImpostaIntero(giorno);
    return r->Save(2) == 0;
}

void mostra(desk::editor::SezioneLavoratore& s, toolbox::AISRecord& record,
            toolbox::PdsDescrittore& pds,
            const std::function<void(QWidget&, const QString&)>& fotografa, const QString& nome) {
    s.IUCGest_ImVar(1);
    s.IUCGest_Record(&record);
    s.IUCGest_myPds(&pds);
    s.CodiceAzienda(1);
    s.IUCGest_sbAttachDetachCtls(true);
    s.resize(820, 360);
    s.show();
    fotografa(s, nome);
    s.IUCGest_sbAttachDetachCtls(false);
    s.IUCGest_TerminaUSC();
}

}  // namespace

void fotografaSezioniDma(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto atele = pds.RecordVuoto(3);
    auto teleR = pds.RecordVuoto(5);
    if (atele == nullptr || teleR == nullptr) return;
    atele->Campo("ATANNO")->ImpostaIntero(2024);
    atele->Campo("ATMESE")->ImpostaIntero(3);
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "IC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRDATRET", "1"}})
        teleR->Campo(campo)->ImpostaValore(valore);
    const Valori meseZ2 = {{"DMB_Z2ANNO", "2024"}, {"DMB_Z2MESE", "3"}, {"DMB_Z2PROG", "1"}};
    Valori dovuto = meseZ2;
    dovuto.insert(dovuto.end(), {{"DMB_Z2TREC", "Z2"},
                                 {"DMB_Z2ANNORIF", "2024"},
                                 {"DMB_Z2MESERIF", "2"},
                                 {"DMB_Z2CASSA", "2"},
                                 {"DMB_Z2TIPOLVERS", "01"},
                                 {"DMB_Z2IMPORTO", "1250.00"}});
    Valori conguaglio = meseZ2;
    conguaglio.insert(conguaglio.end(),
                      {{"DMB_Z2TREC", "AC"}, {"DMB_TIPCONG", "002"}, {"DMB_Z2IMPORTO", "310.40"}});
    if (!scriviRiga(pds, "tele_z2", 22, dovuto, {}) ||
        !scriviRiga(pds, "tele_z2", 22, conguaglio, {}))
        return;
    if (!scriviRiga(pds, "tele_f1", 21,
                    {{"DMB_F1TREC", "F1"},
                     {"DMB_F1ANNO", "2024"},
                     {"DMB_F1MESE", "3"},
                     {"DMB_F1CODFI", "RSSMRA80A01H501U"},
                     {"DMB_F1NUELE", "1"},
                     {"DMB_F1NURET", "1"},
                     {"DMB_F1PROG", "1"},
                     {"DMB_F1ANNORIF", "2024"},
                     {"DMB_F1MESERIF", "2"},
                     {"DMB_F1CASSA", "2"},
                     {"DMB_F1TIPOLOGIA", "41"},
                     {"DMB_F1PRORATA", "15"},
                     {"DMB_F1TOTRATE", "36"},
                     {"DMB_F1IMPORTO", "250.00"},
                     {"DMB_F1TIPOPERAZ", "V"}},
                    {{"DMB_F1DATINIZ", core::numeroGiorno(2023, 1, 1)},
                     {"DMB_F1DATSCAD", core::numeroGiorno(2025, 12, 31)}}))
        return;
    {
        desk::editor::ucDmaAltriImporti s;
        mostra(s, *atele, pds, fotografa, QStringLiteral("ucDmaAltriImporti"));
    }
    {
        desk::editor::ucDmaAltriImpCong s;
        mostra(s, *atele, pds, fotografa, QStringLiteral("ucDmaAltriImpCong"));
    }
    {
        desk::editor::ucDmaAmmortamento s;
        // The instalment of the list, opened to be changed, before the section is let go.
        desk::editor::finestreSezioni().eseguiDialogo = [&fotografa](desk::editor::DialogoRiga& d) {
            d.resize(560, d.sizeHint().height());
            d.show();
            fotografa(d, QStringLiteral("riga_ammortamenti"));
            d.Annulla();
        };
        s.IUCGest_ImVar(1);
        s.IUCGest_Record(teleR.get());
        s.IUCGest_myPds(&pds);
        s.CodiceAzienda(1);
        s.show();
        s.Elenco(0).lista->SelectRow(1);
        s.Elenco(0).ButtonClick("Modifica");
        desk::editor::finestreSezioni().eseguiDialogo = {};
        mostra(s, *teleR, pds, fotografa, QStringLiteral("ucDmaAmmortamento"));
    }
    // His period of the month: 1 to 31 March 2024, 14 monthly pays, a theoretical pay of 2,350.00
    // and a valuable pay of 2,412.50 for the severance pay.
    auto periodo = pds.RecordVuoto(20);
    if (periodo == nullptr) return;
    periodo->ImpostaBuffer(teleR->Buffer());
    periodo->Campo("DM2_E0DATAINIZ")->ImpostaIntero(core::numeroGiorno(2024, 3, 1));
    periodo->Campo("DM2_E0DATAFINE")->ImpostaIntero(core::numeroGiorno(2024, 3, 31));
    for (const auto& [campo, valore] : {std::pair{"DM2_NUMMENS", "14"},
                                        {"DM2_E0RETRTEOR", "2350.00"},
                                        {"DM2_E0RETRUTILE", "2412.50"}})
        periodo->Campo(campo)->ImpostaValore(valore);
    {
        desk::editor::ucDmaPeriodMese s;
        mostra(s, *periodo, pds, fotografa, QStringLiteral("ucDmaPeriodMese"));
    }
    // His classification and managements, on a record of the public employee's own layout (so that
    // every amount starts at zero) with the same key: an open-ended employee (kind 1) in
    // ordinary service ("4") under the severance regime TFS ("003"); pension management 2 on a
    // taxable 2,350.00 with a contribution of 767.28 (32.65 %: 2,350.00 x 0.3265 = 767.275), his
    // scale pay 2,100.00 and seniority pay 250.00; the credit management 9 on 2,350.00 with 8.23
    // (0.35 %: 8.225) and the ENAM management 5 with 18.80 (0.80 %).
    auto gestioni = pds.RecordVuoto(20);
    if (gestioni == nullptr) return;
    for (const char* campo :
         {"TRTR_PER", "TRANNO", "TRMESE", "TRMATRINPS", "TRCFDIP", "TRNUMELE", "TRDATRET"})
        gestioni->Campo(campo)->ImpostaValore(teleR->Campo(campo)->Valore());
    for (const auto& [campo, valore] : {std::pair{"DM2_E0TIPOIMP", "1"},
                                        {"DM2_E0TIPOSERV4", "4"},
                                        {"DM2_D0FINESERV", "003"},
                                        {"DM2_E0CASSAPENS", "2"},
                                        {"DM2_E0IMPPENS", "2350.00"},
                                        {"DM2_E0CONTRPENS", "767.28"},
                                        {"DM2_E0RETRFISSA", "2100.00"},
                                        {"DM2_E0RETRACCES", "250.00"},
                                        {"DM2_E0CASSACRED", "9"},
                                        {"DM2_GCREADE", "1"},
                                        {"DM2_E0IMPCREDIT", "2350.00"},
                                        {"DM2_E0CONTRCRED", "8.23"},
                                        {"DM2_E0CASSAENAM", "5"},
                                        {"DM2_ENAIMP", "2350.00"},
                                        {"DM2_ENACON", "18.80"}})
        gestioni->Campo(campo)->ImpostaValore(valore);
    {
        desk::editor::ucDmaInquadramento s;
        mostra(s, *gestioni, pds, fotografa, QStringLiteral("ucDmaInquadramento"));
    }
    {
        desk::editor::ucDmaGestPens s;
        mostra(s, *gestioni, pds, fotografa, QStringLiteral("ucDmaGestPens"));
    }
    {
        desk::editor::ucDmaGestAltre s;
        mostra(s, *gestioni, pds, fotografa, QStringLiteral("ucDmaGestAltre"));
    }
    // The end-of-service management of a municipal clerk paid 2,800.00 in March 2024: the TFS fund
    // (code 6) on 80 % of his pay, 2,240.00, at 6.10 % = 136.64 (2.50 % = 56.00 his, 3.60 % = 80.64
    // the body's); under the regime "001" the TFR amounts stay open and empty.
    auto previdenza = pds.RecordVuoto(20);
    if (previdenza == nullptr) return;
    previdenza->ImpostaBuffer(gestioni->Buffer());
    for (const auto& [campo, valore] : {std::pair{"DM2_D0FINESERV", "001"},
                                        {"DM2_E0CASSAPREV", "6"},
                                        {"DM2_E0IMPTFS", "2240.00"},
                                        {"DM2_E0CONTRTFS", "136.64"}})
        previdenza->Campo(campo)->ImpostaValore(valore);
    {
        desk::editor::ucDmaGestPrev s;
        mostra(s, *previdenza, pds, fotografa, QStringLiteral("ucDmaGestPrev"));
    }
    // The sample's public body, company 0005, in its March 2024 record: the consortium's tax
    // code and name, its progressive 00001, ISTAT 841110 and legal form 2.7.20 (a consortium of
    // public law); the signatory's code not yet given.
    auto ente = pds.RecordVuoto(3);
    if (ente == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"ATANNO", "2024"},
                                        {"ATMESE", "3"},
                                        {"ATCODFIS", "80021471059"},
                                        {"ATRAG", "CONSORZIO SERVIZI COMUNALI TIBURTINI"},
                                        {"ATPRGAZIENDA", "00001"},
                                        {"AT_FRCOATECO7A", "841110"},
                                        {"AT_EAFORMGIURU", "2.7.20"}})
        ente->Campo(campo)->ImpostaValore(valore);
    desk::editor::ucDmaDatiAzienda s;
    mostra(s, *ente, pds, fotografa, QStringLiteral("ucDmaDatiAzienda"));
}

}  // namespace kal::galleria
