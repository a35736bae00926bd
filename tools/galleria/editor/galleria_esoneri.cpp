// The gallery's pictures of the exemption detail of the company declaration: the menu of the
// month's credit rows, the four detail dialogs, the other incentives of a relief and the South
// decontribution detail of a worker.

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <vector>

#include "filing_desk/editor/frm_dec_sud_altri_incentivi.hpp"
#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/editor/toolbar_dettaglio_esoneri.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::galleria {

namespace {

namespace da = pds::tele_da;
using Fotografa = std::function<void(QWidget&, const QString&)>;

// Builds the bytes of one tele_da row: a fixed key part of record type, year, month, position,
// progressive and code, then whatever amounts the caller names by field descriptor. Because the
// fields come in as pointers, the same function makes the plain credit rows that go into the
// archive (TDACRESOM) and the detail rows handed straight to a dialog (TDADET fields).
std::string rigaCredito(const char* codice, int anno, int mese, int progressivo,
                        std::vector<std::pair<const pds::Campo*, const char*>> importi) {
    toolbox::AISRecord r(da::tracciato);
    // This pointer looks into the record's own buffer, so it is good only while r lives; the
    // function returns a string rather than the pointer.
    char* b = r.Dati();
    pds::setTesto(b, da::TDATR, "AC");
    pds::setIntero(b, da::TDAANNO, anno);
    pds::setIntero(b, da::TDAMESE, mese);
    pds::setTesto(b, da::TDAMATRINPS, desk::editor::prova::POSIZIONE);
    pds::setIntero(b, da::TDAPROREC, progressivo);
    pds::setTesto(b, da::TDACRECAU, codice);
    for (const auto& [campo, valore] : importi)
        pds::setDec(b, *campo, testing::dec(valore));
    return r.Buffer();
}

// Adds one code to the codm10 archive, with an "X" in each column listed. Without a list no column
// is marked, which is how L238 differs from ACAS and L536 below. The archive has to be created
// before the first call.
void codiceDM10(const char* codice, const char* descrizione,
                std::vector<const pds::Campo*> colonne = {}) {
    namespace cdm = pds::codm10;
    // The record starts as blanks over its full length, so a column that is not set reads as
    // spaces, not as leftover bytes.
    std::string r(cdm::tracciato.lunghezza, ' ');
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    pds::setTesto(r.data(), cdm::CDM_DESCRIZIONE, descrizione);
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, 1);
    for (const pds::Campo* colonna : colonne)
        pds::setTesto(r.data(), *colonna, "X");
    testing::aggiungiRecord("/usr/pag/base/codm10", r);
}

void creditiRil(int lavoratore, std::vector<std::pair<const char*, const char*>> voci) {
    namespace ril = pds::tele_ril;
    std::string r = testing::CostruttoreRecord("tele_ril")
                        .testo("RIL_TIPO", "A")
                        .intero("RIL_ANNO", 2024)
                        .intero("RIL_MESE", 3)
                        .intero("RIL_NUMERO_POSIZIONE", 1)
                        .intero("RIL_DIPENDENTE", lavoratore)
                        .dati();
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const int k = static_cast<int>(i);
        // Exactly four characters are taken whatever the text's length, so each code passed in
        // must have at least four.
        pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(voci[i].first, 4), k);
        pds::setDec(r.data(), ril::RIL_IMPORTO, testing::dec(voci[i].second), k);
    }
    testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
}

// A detail dialog on a credit row, shown and photographed.
void fotografaDialogo(const char* chiave, const std::string& riga, const char* nome,
                      const Fotografa& fotografa) {
    // The dialog receives a pointer to this record. Declared before the dialog, it is destroyed
    // after it, so the pointer holds for the dialog's whole life.
    toolbox::AISRecord tele(da::tracciato);
    tele.ImpostaBuffer(riga);
    // The key chooses the dialog and need not equal the code in the row: "L233_L234" opens on a
    // row whose code is L233.
    auto dialogo = desk::editor::fnCreaDialogoEsonero(chiave);
    dialogo->CodiceDM(chiave);
    dialogo->RecordTeleDA(&tele);
    dialogo->show();
    fotografa(*dialogo, nome);
    dialogo->Annulla();
}

}  // namespace

// Prepares the archives and takes the pictures in sequence. The fixture stays alive to the end
// because every later step writes below its folders, and each archive is created before rows are
// added to it.
void fotografaDettaglioEsoneri(const Fotografa& fotografa) {
    desk::editor::prova::MeseDitta mese;
    for (const char* c : {"/usr/pag/base", "/usr/lav/base"})
        mese.radice.cartellaDati(c);
    testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
    // March 2024: the gender-parity credit of the month and the recovery of earlier months.
    testing::aggiungiRecord("/usr/lav/0001/tele_da",
                            rigaCredito("L238", 2024, 3, 1, {{&da::TDACRESOM, "18.62"}}));
    testing::aggiungiRecord("/usr/lav/0001/tele_da",
                            rigaCredito("L239", 2024, 3, 2, {{&da::TDACRESOM, "37.24"}}));
    // Year, month and position repeat those of the two rows just stored, so the menu's company
    // record and the credits speak of the same declaration.
    toolbox::AISRecord atele(pds::atele::tracciato);
    pds::setIntero(atele.Dati(), pds::atele::ATANNO, 2024);
    pds::setIntero(atele.Dati(), pds::atele::ATMESE, 3);
    pds::setIntero(atele.Dati(), pds::atele::ATCODAZI, 1);
    pds::setTesto(atele.Dati(), pds::atele::ATMATRINPS, desk::editor::prova::POSIZIONE);
    desk::editor::RoutineEsoneri routine;
    routine.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32 =
        &PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32;
    // Only the address of the local structure is handed over, so it must stay alive until the
    // pointer is withdrawn after the menu's picture.
    desk::editor::impostaRoutineEsoneri(&routine);
    {
        QWidget cornice;
        cornice.resize(520, 60);
        // The frame is the parent and deletes the toolbar with itself, so there is no delete here.
        auto* menu = new desk::editor::ToolbarDettaglioEsoneri(&cornice);
        menu->Record(&atele);
        menu->CodiceAzienda(1);
        menu->move(10, 10);
        // Comes after the record and company are set, as the menu is prepared from them.
        menu->sbAbilitaMenuEsoneri();
        cornice.show();
        // popup returns at once, unlike exec, so the function can go on to take the picture; the
        // events are processed first to let the menu be drawn. It wants screen coordinates, hence
        // the mapping from the frame.
        menu->Menu()->popup(cornice.mapToGlobal(QPoint(10, 40)));
        QApplication::processEvents();
        fotografa(*menu->Menu(), QStringLiteral("menu_dettaglio_esoneri"));
        menu->Menu()->hide();
    }
    // Withdraws the pointer before the local structure goes out of scope.
    desk::editor::impostaRoutineEsoneri(nullptr);

    // Contributions of a month of the qualifying employees and the exemption used.
    const std::vector<std::pair<const pds::Campo*, const char*>> contributi = {
        {&da::TDADETCONTOT, "6842.17"},  {&da::TDADETCONDIP, "1262.51"},
        {&da::TDADETCONFS, "38.20"},     {&da::TDADETCONADD, "20.53"},
        {&da::TDADETCONINAIL, "154.30"}, {&da::TDADETMISCOMP, "68.42"},
        {&da::TDADETALTINC, "312.00"}};
    // Works on a copy of the common amounts, so each dialog gets those seven plus its own and no
    // addition leaks into the next. L553 thus ends with ten.
    auto con = [&](std::vector<std::pair<const pds::Campo*, const char*>> altri) {
        std::vector<std::pair<const pds::Campo*, const char*>> v = contributi;
        v.insert(v.end(), altri.begin(), altri.end());
        return v;
    };
    fotografaDialogo("L553",
                     rigaCredito("L553", 2022, 2, 1,
                                 con({{&da::TDADETESOUTI, "2850.00"},
                                      {&da::TDADETESORES, "1230.40"},
                                      {&da::TDADETESOUTINO, "5700.00"}})),
                     "esonero_dl104_l553", fotografa);
    fotografaDialogo(
        "L548",
        rigaCredito("L548", 2022, 4, 1,
                    con({{&da::TDADETESOUTI, "1900.00"}, {&da::TDADETESORES, "2600.00"}})),
        "esonero_dl016_l548", fotografa);
    // This row fills two pairs of used and residual amounts, and the figures agree: 640.00 +
    // 640.00 gives the 1280.00 in TDADETESOUTINO.
    fotografaDialogo("L233_L234",
                     rigaCredito("L233", 2022, 8, 1,
                                 con({{&da::TDADETESOUTI, "640.00"},
                                      {&da::TDADETESORES, "0"},
                                      {&da::TDADETESOUTI2, "640.00"},
                                      {&da::TDADETESORES2, "960.00"},
                                      {&da::TDADETESOUTINO, "1280.00"}})),
                     "esonero_dl104_88", fotografa);
    // The two amounts are in step: 53.47 times 3 is 160.41. The L239 row that follows uses twice
    // 53.47, 106.94.
    fotografaDialogo(
        "L238",
        rigaCredito("L238", 2024, 3, 1,
                    con({{&da::TDADETESOUTI, "53.47"}, {&da::TDADETESOUTINO, "160.41"}})),
        "esonero_l238", fotografa);
    fotografaDialogo("L239", rigaCredito("L239", 2024, 3, 2, con({{&da::TDADETESOUTI, "106.94"}})),
                     "esonero_l239", fotografa);

    // The other incentives before the gender-parity exemption of March 2024.
    testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    // The codtele archive takes the codm10 layout too; no rows are added to it here.
    testing::creaArchivio("codm10", "/usr/lav/base/codtele");
    codiceDM10("ACAS", "DECONTRIBUZIONE SUD", {&pds::codm10::CDMESOL162_5});
    codiceDM10("L238", "ESONERO CONTRIBUTIVO PARITA' DI GENERE");
    codiceDM10("L536", "INCENTIVO OCCUPAZIONE GIOVANI", {&pds::codm10::CDMESOL162_5});
    creditiRil(1, {{"L238", "18.62"}, {"ACAS", "372.40"}, {"L536", "250.00"}});
    // Worker 2 shares two codes with worker 1 but lacks L536, so the month holds 674.35 of ACAS
    // over two workers and 250.00 of L536 from one.
    creditiRil(2, {{"L238", "15.10"}, {"ACAS", "301.95"}});
    shell::ClsClientApplication contesto;
    toolbox::AISRecord mtele(*pds::trovaTracciato("mtele"));
    pds::setIntero(mtele.Dati(), pds::mtele::MTANNO, 2024);
    pds::setIntero(mtele.Dati(), pds::mtele::MTMESE, 3);
    pds::setTesto(mtele.Dati(), pds::mtele::MTMATRINPS, desk::editor::prova::POSIZIONE);
    {
        // The block ends this window's life before the shared mtele record is moved on to December
        // 2020.
        desk::editor::frmDecSudAltriIncentivi altri;
        altri.Record(&mtele);
        altri.ChildApp(&contesto);
        altri.CodiceAzienda(1);
        altri.CodiceDM("L238");
        // Loading follows the setters because it needs the month, company and code they supply.
        altri.Carica();
        altri.show();
        fotografa(altri, QStringLiteral("altri_incentivi_l238"));
        altri.close();
    }

    // The South decontribution of a worker in December 2020, with its thirteenth-month column.
    pds::setIntero(mtele.Dati(), pds::mtele::MTANNO, 2020);
    pds::setIntero(mtele.Dati(), pds::mtele::MTMESE, 12);
    toolbox::AISRecord teleR(pds::tele_r::tracciato);
    pds::setDec(teleR.Dati(), pds::tele_r::TRRPERCIVS, testing::dec("33"));
    toolbox::AISRecord teleR2(pds::tele_r2::tracciato);
    namespace r2 = pds::tele_r2;
    // The amounts are entered, not computed, yet they fit together, so change them as a set.
    // 39.38% of 4180.00 is 1646.08, and of 320.00 is 126.02. TR2DSUDPERC30 is 30% of 1646.08 -
    // 383.31 - 18.81 - 12.54 = 1231.42, that is 369.43; the _R amounts stay out of it.
    const std::pair<const pds::Campo*, const char*> desu[] = {
        {&r2::TR2DSUDIMPO, "4180.00"},    {&r2::TR2DSUDIMPO_R, "320.00"},
        {&r2::TR2DSUDPERCTOT, "39.38"},   {&r2::TR2DSUDCONTOT, "1646.08"},
        {&r2::TR2DSUDCONTOT_R, "126.02"}, {&r2::TR2DSUDCONDIP, "383.31"},
        {&r2::TR2DSUDCONDIP_R, "29.34"},  {&r2::TR2DSUDFONRES, "18.81"},
        {&r2::TR2DSUDFONRES_R, "1.44"},   {&r2::TR2DSUDCONADD, "12.54"},
        {&r2::TR2DSUDCONADD_R, "0.96"},   {&r2::TR2DSUDMISCOMP, "0"},
        {&r2::TR2DSUDALTINCEN, "0"},      {&r2::TR2DSUDPERC30, "369.43"}};
    for (const auto& [campo, valore] : desu)
        pds::setDec(teleR2.Dati(), *campo, testing::dec(valore));
    // Declared after the three records it points to, so it is destroyed before them.
    desk::editor::frmDecontribSud_Dettaglio dettaglio;
    dettaglio.Record(&teleR);
    dettaglio.RecordMTele(&mtele);
    dettaglio.RecordTelR2(&teleR2);
    dettaglio.show();
    fotografa(dettaglio, QStringLiteral("decontribuzione_sud_dicembre_2020"));
    dettaglio.close();
}

}  // namespace kal::galleria
