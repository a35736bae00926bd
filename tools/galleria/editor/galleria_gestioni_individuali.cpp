// The gallery's picture of the contracts Mario Rossi was employed under in March 2024 (position
// 1234567890, element 1): contract AP000123 with two contractors, 01234567897 and 09876543217,
// and AP000124 with one, 12345678903, the first row current; and his family allowances of March
// 2024, exposed among the pay data's additional information since July 2020: the credit item
// "0035" of 37.50 from before, "Nuovo" disabled and the current allowances typed in (37.50); and
// his sickness of March 2024: 6 days of indemnity, credit item "M100" of 330.00 (55.00 a day)
// beside the sickness indemnity total of 330.00; and his ordinary wage supplement of March 2024:
// authorisation 2024CIGO000117 for 40 hours, paid at 80% of his hourly pay of 12.50 (40 x 12.50 x
// 0.80 = 400.00), the ordinary indemnity total; and his incentives of March 2024: the exemption of
// workers under 36 hired in 2023 (type 31), row "GI36" of 500.00, his employer contributions of the
// month exempted in full within the monthly cap of 666.67 (8,000.00 a year); and where his
// severance pay goes: kept with the employer (treasury fund) by his explicit choice on form TFR1
// of 15 May 2007, first insured after 28 April 1993 and in no complementary scheme at the end of
// 2006; and his severance pay of the month paid to the treasury fund, 172.69 on 2,500.00.

#include <QTabWidget>
#include <QWidget>
#include <functional>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/uc_gest_appalti.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_anf.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_cig.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"
#include "filing_desk/editor/sezioni/uc_incentivo.hpp"
#include "filing_desk/editor/sezioni/uc_malattia_maternita.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/codifiche.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

namespace {

// Adds a coded item of Mario Rossi's March 2024 to tele_rv: its kind, progressive and own fields.
void aggiungiVoce(toolbox::PdsDescrittore& pds, const char* tipo, const char* progressivo,
                  std::initializer_list<std::pair<const char*, const char*>> campi) {
    toolbox::AISArchivio teleRv;
    auto riga = pds.RecordVuoto(9);
    if (riga == nullptr || !teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
    riga->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
    for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", tipo},
                                        {"TRVANNO", "2024"},
                                        {"TRVMESE", "3"},
                                        {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRVCFDIP", "RSSMRA80A01H501U"},
                                        {"TRVNUMELE", "1"},
                                        {"TRVDATRET", "1"},
                                        {"TRVPROREC", progressivo}})
        riga->Campo(campo)->ImpostaValore(valore);
    for (const auto& [campo, valore] : campi)
        riga->Campo(campo)->ImpostaValore(valore);
    riga->Save(2);
}

}  // namespace

void fotografaSezioniGestioniIndividuali(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto teleR = pds.RecordVuoto(5);
    auto mtele = pds.RecordVuoto(4);
    if (teleR == nullptr || mtele == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "RC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRDATRET", "1"}})
        teleR->Campo(campo)->ImpostaValore(valore);
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    aggiungiVoce(pds, "ZC", "1",
                 {{"TRVAPPIDENTIF", "AP000123"},
                  {"TRVAPPCODFIS1", "01234567897"},
                  {"TRVAPPCODFIS2", "09876543217"}});
    aggiungiVoce(pds, "ZC", "2", {{"TRVAPPIDENTIF", "AP000124"}, {"TRVAPPCODFIS1", "12345678903"}});
    aggiungiVoce(pds, "IC", "1", {{"TRVANFCRECAU", "0035"}, {"TRVANFCREIMP", "37.50"}});
    aggiungiVoce(pds, "EC", "1", {{"TRVMALCRECAU", "M100"}, {"TRVMALCREIMP", "330.00"}});
    teleR->Campo("TRANFCREASSCOR")->ImpostaValore("37.50");
    teleR->Campo("TRMALCREIND")->ImpostaValore("330.00");
    aggiungiVoce(pds, "RC", "1", {{"TRVCOCREDANUM", "2024CIGO000117"}, {"TRVCOCREDAORE", "40"}});
    teleR->Campo("TRCIGOCREIND")->ImpostaValore("400.00");
    // Each section on the same worker's records, as the editor hands them over.
    // `scheda`: the tab shown, the first by default; another one names its picture after it.
    const auto fotografaSezione = [&](desk::editor::SectionFrame& sezione, int altezza,
                                      int scheda = 0) {
        sezione.IUCGest_ImVar(1);
        sezione.IUCGest_Record(teleR.get());
        sezione.ImpostaProprieta("RecordMTele", mtele.get());
        sezione.IUCGest_myPds(&pds);
        sezione.CodiceAzienda(1);
        sezione.IUCGest_sbAttachDetachCtls(true);
        sezione.resize(640, altezza);
        sezione.show();
        if (auto* elenco = dynamic_cast<desk::editor::BrowseSection*>(&sezione))
            elenco->Elenco(0).lista->SelectRow(1);
        QString nome = QString::fromStdString(sezione.Definizione().classe);
        if (scheda > 0) {
            sezione.Schede()->setCurrentIndex(scheda);
            nome += QString("_scheda%1").arg(scheda + 1);
        }
        fotografa(sezione, nome);
        sezione.IUCGest_sbAttachDetachCtls(false);
        sezione.IUCGest_TerminaUSC();
    };
    fotografaSezione(*desk::editor::fnNuovaSezioneGestAppalti(), 360);
    desk::editor::RoutineEditor routine;
    routine.fnNuovaEsposizioneANF_DaLuglio2020_W32 = &fnNuovaEsposizioneANF_DaLuglio2020_W32;
    desk::editor::impostaRoutineEditor(&routine);
    {
        desk::editor::ucGestioneANF anf;
        fotografaSezione(anf, 560);
    }
    desk::editor::impostaRoutineEditor(nullptr);
    desk::editor::ucMalattiaMaternita malattia;
    fotografaSezione(malattia, 640);
    desk::editor::ucGestioneCIG cig;
    fotografaSezione(cig, 640);
    aggiungiVoce(pds, "VC", "1", {{"TRVINCTIP", "GI36"}, {"TRVINCIMPCOR", "500.00"}});
    teleR->Campo("TRTIPOESONERO")->ImpostaIntero(31);
    desk::editor::ucIncentivo incentivo;
    fotografaSezione(incentivo, 560);
    auto teleP = pds.RecordVuoto(6);
    if (teleP == nullptr) return;
    for (const auto& [campo, valore] : {std::pair{"TPTR_PER", "PC"},
                                        {"TPANNO", "2024"},
                                        {"TPMESE", "3"},
                                        {"TPMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TPCFDIP", "RSSMRA80A01H501U"},
                                        {"TPNUMELE", "1"},
                                        {"TPDATRET", "1"},
                                        {"TPTFRTIPSCE", "T1"},
                                        {"TPTFRISCPREVOBB", "P93"},
                                        {"TPTFRISCPREVCOM", "NO"},
                                        {"TPTFR_FT", "S"}})
        teleP->Campo(campo)->ImpostaValore(valore);
    teleP->Campo("TPSCEDESTFR")->ImpostaIntero(core::numeroGiorno(2007, 5, 15));
    teleR.swap(teleP);
    testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
    desk::editor::ucGestioneTFR tfr;
    fotografaSezione(tfr, 480);
    // The treasury fund's month: on a pay of 2,500.00 the severance pay accrued is 2,500.00 /
    // 13.5 = 185.19, paid to the fund less the 0.50 % pension contribution (12.50): 172.69.
    teleR->Campo("TPTFRBASCAL")->ImpostaValore("2500.00");
    teleR->Campo("TPTFRIMPCOR")->ImpostaValore("172.69");
    desk::editor::ucGestioneTFR tfrMese;
    fotografaSezione(tfrMese, 560, 1);
    teleR.swap(teleP);
}

}  // namespace kal::galleria
