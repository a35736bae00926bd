// The progress window, the pointer guard, twips, the report writer and the standard toolbar.
#include <gtest/gtest.h>
#include <QAction>
#include <QSignalSpy>
#include <fstream>
#include <sstream>

#include "platform/labor/finestra_testo.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/ui/barra_standard.hpp"
#include "platform/ui/c_mouse_pointer.hpp"
#include "platform/ui/finestra_report.hpp"
#include "platform/ui/frm_progress.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/misure_twips.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::ui {
namespace {

// At 15 twips a pixel the result is rounded to the nearest pixel and alike on both sides of zero:
// 7 gives 0, 8 gives 1 and -8 gives -1.
TEST(MisureTwips, ConversioneAlBordoDelWidget) {
    ASSERT_EQ(twipsPerPixel(), 15);
    struct Caso {
        int twips, pixel;
    } casi[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {6000, 400}, {-8, -1}};
    for (const Caso& c : casi)
        EXPECT_EQ(inPixel(c.twips), c.pixel) << c.twips;
    EXPECT_EQ(inTwips(400), 6000);
}

// The left edge is half the spare width and the top a third of the spare height: (19200 - 6000) /
// 2 = 6600 and (14400 - 1500) / 3 = 4300. When the window is larger than the area both come out
// negative and are not brought back to 0.
TEST(MisureTwips, PosizioneCentrataAUnTerzoDellAltezza) {
    struct Caso {
        int la, aa, lf, af, sinistra, alto;
    } casi[] = {
        {19200, 14400, 6000, 1500, 6600, 4300},
        {1001, 1000, 0, 0, 501, 333},           // halves and thirds rounded
        {4000, 3000, 6000, 4500, -1000, -500},  // window larger than the area
    };
    for (const Caso& c : casi) {
        const PosizioneTwips p = posizioneCentrata(c.la, c.aa, c.lf, c.af);
        EXPECT_EQ(p.sinistra, c.sinistra) << c.la << "x" << c.aa;
        EXPECT_EQ(p.alto, c.alto) << c.la << "x" << c.aa;
    }
}

TEST(KalProgress, LaRoutineScriveNelControlloPerHandle) {
    // Declared outside the block so that the number outlives the window and can be used once more
    // after its end.
    uint32_t handle = 0;
    {
        frmProgress finestra;
        finestra.Progress().Titolo("Denuncia mensile UNIEMENS");
        handle = finestra.Progress().hWndTesto();
        ASSERT_NE(handle, 0u);
        // The text is in code page 1252, where \xe0 is "à", and the bar becomes a line break in
        // the control.
        labor::sbImpostaTestoFinestra(handle, "Azienda 0001|Citt\xe0 di prova");
        EXPECT_EQ(finestra.Progress().testo(), QString::fromUtf8("Azienda 0001\nCittà di prova"));
    }
    // The control is gone: the handle names nothing and a late text is dropped.
    labor::sbImpostaTestoFinestra(handle, "tardi");
}

// The 77 set beforehand shows that an activation without a context changes nothing. Once ChildTmp
// has given the context, the window's own handle takes its place, and finestraDi leads from that
// handle back to the same window.
TEST(frmProgress, AttivazioneRendeCorrenteLaFinestra) {
    shell::ClsClientApplication contesto;
    contesto.ImpostaFinestraCorrente(77);
    frmProgress finestra;
    finestra.Attivazione();  // nothing set: only yields
    EXPECT_EQ(contesto.FinestraCorrente(), 77u);
    finestra.ChildTmp(&contesto);
    finestra.Attivazione();
    EXPECT_EQ(contesto.FinestraCorrente(), hWndDi(&finestra));
    EXPECT_EQ(finestraDi(contesto.FinestraCorrente()), &finestra);
}

// The pointer belongs to the whole screen, so the test starts from 0 and puts 0 back for the tests
// that follow.
TEST(cMousePointer, RimetteIlPuntatorePrecedente) {
    impostaPuntatoreSchermo(0);
    { cMousePointer guardia; }  // never set: the pointer stays
    EXPECT_EQ(puntatoreSchermo(), 0);
    {
        cMousePointer guardia;
        guardia.Pointer(11);
        EXPECT_EQ(guardia.Pointer(), 11);
        // The pointer is changed without the guard between its two settings. The second setting
        // remembers this 2 in place of the first 0, and 2 is what the guard puts back at its end.
        impostaPuntatoreSchermo(2);
        guardia.Pointer(13);  // a second setting keeps only the pointer before it
    }
    EXPECT_EQ(puntatoreSchermo(), 2);
    impostaPuntatoreSchermo(0);
}

// Takes the place of the report presenter for as long as it lives, so it must be declared before
// the writers that use it. The file is read at once when shown, because the next run writes over
// the same name.
class RegistroPresentazioni : public PresentatoreReport {
  public:
    RegistroPresentazioni() { impostaPresentatoreReport(this); }
    ~RegistroPresentazioni() override { impostaPresentatoreReport(nullptr); }
    void mostra(const std::string& percorso, const std::string& titolo) override {
        std::ifstream file(percorso, std::ios::binary);
        std::ostringstream s;
        s << file.rdbuf();
        contenuti.push_back(s.str());
        titoli.push_back(titolo);
    }
    std::vector<std::string> contenuti, titoli;
};

// Before Apri both writing and showing answer -1. Every line gets its CR LF, the empty one too.
// The second run opens the same name, and its content holds only its own line, so Apri starts the
// file again and does not append.
TEST(ScrittoreReport, OgniCorsaRiapreIlReportDaCapo) {
    testing::RadiceTemporanea radice;
    RegistroPresentazioni presentati;
    {
        ScrittoreReport scrittore;
        EXPECT_EQ(scrittore.ScriviRiga("prima di aprire"), -1);
        EXPECT_EQ(scrittore.MostraReport(), -1);
        ASSERT_EQ(scrittore.Apri("cReport.log"), 0);
        EXPECT_EQ(scrittore.ScriviRiga("Azienda 0001"), 0);
        EXPECT_EQ(scrittore.ScriviRiga(""), 0);  // an engine line of 0 bytes
        EXPECT_EQ(scrittore.ScriviRiga("  1) avviso \xe8"), 0);
        EXPECT_EQ(scrittore.MostraReport(), 0);
    }
    {
        ScrittoreReport scrittore;
        ASSERT_EQ(scrittore.Apri("cReport.log"), 0);
        scrittore.ScriviRiga("seconda corsa");
        scrittore.MostraReport();
    }
    ASSERT_EQ(presentati.contenuti.size(), 2u);
    // The line given in code page 1252 is stored as a person reads it, in UTF-8.
    EXPECT_EQ(presentati.contenuti[0], "Azienda 0001\r\n\r\n  1) avviso \xc3\xa8\r\n");
    EXPECT_EQ(presentati.contenuti[1], "seconda corsa\r\n");
    EXPECT_EQ(presentati.titoli[0], "cReport.log");
}

// The window reads the report as a person reads it: one of today's, in UTF-8, and one written
// before in code page 1252 show the same text.
TEST(FinestraReport, ReportInUtf8EInCodePage1252SiLegganoUguali) {
    testing::RadiceTemporanea radice;
    // The same line in two encodings: the euro sign is three bytes in UTF-8 and the single byte
    // \x80 in code page 1252. A \xe9 followed by a blank is not valid UTF-8, so the bytes of the
    // second file tell it from the first.
    const std::string nuovo = radice.home() + "/nuovo.log", vecchio = radice.home() + "/vecchio.log";
    std::ofstream(nuovo, std::ios::binary) << "1) perch\xc3\xa9 \xe2\x82\xac 5\r\n";
    std::ofstream(vecchio, std::ios::binary) << "1) perch\xe9 \x80 5\r\n";
    FinestraReport finestra;
    ASSERT_TRUE(finestra.carica(nuovo, "nuovo.log"));
    const QString testoNuovo = finestra.testo();
    ASSERT_TRUE(finestra.carica(vecchio, "vecchio.log"));
    EXPECT_EQ(finestra.testo(), testoNuovo);
    EXPECT_EQ(testoNuovo, QString::fromUtf8("1) perch\xc3\xa9 \xe2\x82\xac 5\n"));
}

// The loop goes through every button of the bar, so it also checks that those not enabled in the
// state are disabled. The signal carries the command name, SAVE, not the action's number.
TEST(BarraStandard, PulsantiComeLoStatoEComandiAlClic) {
    BarraStandard barra;
    shell::StatoBarraStandard stato;
    stato.Abilita(shell::AzioneBarra::Salva, true);
    stato.Abilita(shell::AzioneBarra::Nuovo, true);
    barra.Aggiorna(stato);
    for (const shell::VoceBarra& voce : shell::vociBarraStandard())
        EXPECT_EQ(barra.pulsante(voce.azione)->isEnabled(), stato.Abilitata(voce.azione))
            << voce.comando;
    QSignalSpy azioni(&barra, &BarraStandard::azione);
    barra.pulsante(shell::AzioneBarra::Salva)->trigger();
    ASSERT_EQ(azioni.count(), 1);
    EXPECT_EQ(azioni.at(0).at(0).toString(), QStringLiteral("SAVE"));
}

}  // namespace
}  // namespace kal::ui
