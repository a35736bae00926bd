// The company reconciliation of the position's month opened from the editor: one line per code
// and side with the workers' amounts summed, the totals, the detail of one code over the workers,
// and the work archives gone when the windows close.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <limits>

#include "filing_desk/editor/dimensione_lista.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor {
namespace {

using prova::CF_DIPENDENTE;
using prova::POSIZIONE;

// Checks the company reconciliation from the stored monthly records up to the text in its windows.
// Helpers write debit and credit lines per worker into the archives that the fixture has created,
// then a test opens the windows through the editor's button, through the opening function or by
// loading a window object directly. Where windows are opened, a callback installed beforehand
// receives each dialog and copies out what it shows, so that results can be compared after the
// windows are gone. The last test checks the row arithmetic of the lists on plain numbers, without
// archives.
struct Voce {
    const char* codice;
    const char* importo;
};

// The March reconciliation records of the position's workers 1 (ROSSI) and 2 (VERDI).
void riepilogo(int lavoratore, std::vector<Voce> dare, std::vector<Voce> avere) {
    namespace ril = pds::tele_ril;
    std::string r = testing::CostruttoreRecord("tele_ril")
                        .testo("RIL_TIPO", "A")
                        .intero("RIL_ANNO", 2024)
                        .intero("RIL_MESE", 3)
                        .intero("RIL_NUMERO_POSIZIONE", 1)
                        .intero("RIL_DIPENDENTE", lavoratore)
                        .dati();
    // Debits and credits fill separate repeated fields, each counted from occurrence 0: for worker
    // 1 of the first test, the "10" code goes to debit 0 and M202 to debit 1, while the credits
    // stay unset.
    for (std::size_t i = 0; i < dare.size(); ++i) {
        const int k = static_cast<int>(i);
        // Exactly four bytes are taken whatever the string's length, so every code must have at
        // least four characters; shorter ones are padded, as in "10\x02 ".
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view(dare[i].codice, 4), k);
        pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, testing::dec(dare[i].importo), k);
    }
    for (std::size_t i = 0; i < avere.size(); ++i) {
        const int k = static_cast<int>(i);
        pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(avere[i].codice, 4), k);
        pds::setDec(r.data(), ril::RIL_IMPORTO, testing::dec(avere[i].importo), k);
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on, with the failure
    // recorded.
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
}

void codiceDM10(const char* codice, const char* descrizione) {
    namespace cdm = pds::codm10;
    // The record starts as all spaces, so the fields not set below are blank rather than zero
    // bytes.
    std::string r(cdm::tracciato.lunghezza, ' ');
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    pds::setTesto(r.data(), cdm::CDM_DESCRIZIONE, descrizione);
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
}

class QuadraturaAziendale : public ::testing::Test {
  protected:
    // The folders come first, then the empty archives, then the two code descriptions, because
    // each step writes into what the one before has made.
    QuadraturaAziendale() {
        for (const char* c : {"/usr/pag/base", "/usr/lav/base"})
            mese.radice.cartellaDati(c);
        testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        codiceDM10("M202", "CONTRIBUTO APPRENDISTI");
        codiceDM10("L551", "CONGUAGLIO");
    }
    // The callback is shared beyond one test and captures the test's locals by reference, so it is
    // cleared here before a later test could call it.
    ~QuadraturaAziendale() override { impostaEsecuzioneFinestreQuadratura({}); }

    // Turns each list row into one text, its first four columns trimmed and joined by "|". A cell
    // without an item counts as empty, so a debit line ends in a bare bar: "M202|CONTRIBUTO
    // APPRENDISTI|150,50|".
    static std::vector<std::string> righe(const KalListView& l) {
        std::vector<std::string> v;
        for (int r = 0; r < l.rowCount(); ++r) {
            std::string riga;
            for (int c = 0; c < 4; ++c) {
                const QTableWidgetItem* i = l.item(r, c);
                riga += (c == 0 ? "" : "|") +
                        (i != nullptr ? i->text().trimmed().toStdString() : std::string());
            }
            v.push_back(riga);
        }
        return v;
    }
    // Either half of the archive is enough to count as present, so a false answer means that both
    // the data and the index are gone.
    static bool archivioPresente(const std::string& percorso) {
        return std::filesystem::exists(env::percorsoReale(percorso) + ".dat") ||
               std::filesystem::exists(env::percorsoReale(percorso) + ".idx");
    }

    prova::MeseDitta mese;
    shell::ClsClientApplication contesto;
};

TEST_F(QuadraturaAziendale, DalleRigheDeiLavoratoriAlDettaglioPerCodice) {
    testing::PromptScriptato prompt;
    riepilogo(1, {{"10\x02 ", "1200"}, {"M202", "100"}}, {});
    // M202 is given to both workers so that summing shows: 100 + 50.50 = 150.50. With the 1200 of
    // the other code the debits come to 1350.50, and the credits to 30.
    riepilogo(2, {{"M202", "50.50"}}, {{"L551", "30"}});
    auto e = mese.apriEditor();
    e->ClsChildApp(&contesto);
    QPushButton* pulsante = e->PulsanteQuadraturaAziendale();
    EXPECT_FALSE(pulsante->isEnabled());
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    EXPECT_TRUE(pulsante->isEnabled());

    std::vector<std::string> viste, dettaglio;
    std::string totaleDettaglio, titoloDettaglio, lavoro, lavoroDettaglio;
    // One callback serves both windows. The click on the detail button inside the first branch
    // brings it in again with the detail dialog, while the company window is still open.
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        if (auto* f = dynamic_cast<frmQuadraturaAzi*>(&finestra)) {
            viste = righe(*f->Lista());
            // Three lines and the heading ask for the least, ten rows, less the spacing.
            const int altezzaRiga = f->Lista()->verticalHeader()->defaultSectionSize();
            EXPECT_EQ(f->RigheVisibili(),
                      fnRigheVolute(f->Lista()->RowCount() + 1, 10,
                                    std::numeric_limits<int>::max(), altezzaRiga, 4));
            EXPECT_EQ(f->Totale(0), "1.350,50");
            EXPECT_EQ(f->Totale(1), "30,00");
            EXPECT_TRUE(f->PulsanteDettaglio()->isEnabled());
            // The path is copied while the window lives, since the check that the archive has gone
            // runs after the window has closed.
            lavoro = f->PercorsoLavoro();
            EXPECT_TRUE(archivioPresente(lavoro));
            // The detail of the second line's code.
            f->Lista()->SelectRow(2);
            // SelectRow counts from one here, unlike the vector of rows: row 2 is the M202 line,
            // found at viste[1].
            f->PulsanteDettaglio()->click();
        } else if (auto* d = dynamic_cast<frmQuadrAzi_Dettaglio*>(&finestra)) {
            dettaglio = righe(*d->Lista());
            totaleDettaglio = d->Totale();
            titoloDettaglio = d->windowTitle().toStdString();
            lavoroDettaglio = d->PercorsoLavoro();
        }
    });
    // The click must run the whole chain of windows before it returns, as the checks below read
    // what the callback has stored.
    pulsante->click();
    // The pay-data contributions are named by their description, not by the pseudo-code; one
    // line per code and side, the workers' amounts summed.
    ASSERT_EQ(viste.size(), 3u);
    EXPECT_EQ(viste[0].substr(0, 1), "|");
    // The ten characters compared are the debit amount between its two bars, with nothing after
    // the last one because the credit column is empty.
    EXPECT_EQ(viste[0].substr(viste[0].size() - 10), "|1.200,00|");
    EXPECT_EQ(viste[1], "M202|CONTRIBUTO APPRENDISTI|150,50|");
    EXPECT_EQ(viste[2].substr(0, 5), "L551|");
    // The double bar is the empty debit column: L551 occurs only as a credit.
    EXPECT_EQ(viste[2].substr(viste[2].size() - 7), "||30,00");
    // The code's workers, with their names from the labour registry.
    EXPECT_EQ(titoloDettaglio, "Dettaglio quadratura aziendale - M202");
    EXPECT_EQ(dettaglio,
              (std::vector<std::string>{"1|Dipendente|ROSSI|MARIO", "2|Dipendente|VERDI|LUIGI"}));
    EXPECT_EQ(totaleDettaglio, "150,50");
    // Both work archives go with their windows.
    EXPECT_FALSE(lavoro.empty());
    EXPECT_FALSE(archivioPresente(lavoro));
    EXPECT_FALSE(archivioPresente(lavoroDettaglio));
}

TEST_F(QuadraturaAziendale, MeseSenzaRiepiloghi) {
    testing::PromptScriptato prompt;
    toolbox::AISRecord atele(*pds::trovaTracciato("atele"));
    atele.ImpostaBuffer(mese.leggiAtele());
    bool mostrata = false;
    impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
        auto* f = dynamic_cast<frmQuadraturaAzi*>(&finestra);
        // A failed ASSERT returns from the callback only; mostrata then stays false and the check
        // after the call fails too.
        ASSERT_NE(f, nullptr);
        mostrata = true;
        EXPECT_EQ(f->Lista()->RowCount(), 0);
        EXPECT_FALSE(f->PulsanteDettaglio()->isEnabled());
        EXPECT_EQ(f->Totale(0), "0,00");
        EXPECT_EQ(f->Totale(1), "0,00");
        EXPECT_EQ(f->windowTitle(), "Quadratura aziendale");
    });
    // Opens the window without an editor, on a month for which no reconciliation record was
    // written.
    sbApriQuadraturaAziendale(1, &contesto, nullptr, nullptr, &atele, mese.opzioni.get());
    EXPECT_TRUE(mostrata);
}

TEST_F(QuadraturaAziendale, SenzaCartellaDiLavoroNessunArchivioAltrove) {
    testing::PromptScriptato prompt;
    riepilogo(1, {{"M202", "100"}}, {});
    toolbox::AISRecord atele(*pds::trovaTracciato("atele"));
    atele.ImpostaBuffer(mese.leggiAtele());
    // The month's record is read and the M202 line written before HOME is emptied, so the empty
    // list below comes from the lack of a work folder, not from a lack of data.
    env::impostaImpostazione("HOME", "");
    frmQuadraturaAzi f;
    f.Record(&atele);
    f.ChildApp(&contesto);
    f.CodiceAzienda(1);
    // Loading comes after the record, the application and the company have been set, and works
    // without the window being shown.
    f.Carica();
    EXPECT_EQ(f.PercorsoLavoro(), "");
    EXPECT_EQ(f.Lista()->RowCount(), 0);
    EXPECT_EQ(f.Totale(0), "0,00");
    // A file name joined to an empty home would land in the root folder.
    EXPECT_FALSE(std::filesystem::exists("/unieme_azi.dat"));
    // The setting outlives the test body, so the home folder is put back for whatever runs next.
    env::impostaImpostazione("HOME", mese.radice.home());
}

TEST_F(QuadraturaAziendale, TitoloDelDettaglioSecondoIlCodice) {
    const std::pair<const char*, const char*> casi[] = {
        {"10  ", "Dettaglio quadratura aziendale - Contributi"},
        {"11  ", "Dettaglio quadratura aziendale - Variazioni retributive"},
        {"L038", "Dettaglio quadratura aziendale - L038"},
        {"*ASD", "Dettaglio quadratura aziendale"},
    };
    testing::PromptScriptato prompt;
    toolbox::AISRecord atele(*pds::trovaTracciato("atele"));
    atele.ImpostaBuffer(mese.leggiAtele());
    for (const auto& [codice, titolo] : casi) {
        SCOPED_TRACE(codice);
        frmQuadrAzi_Dettaglio d;
        d.Record(&atele);
        d.ChildApp(&contesto);
        d.CodiceAzienda(1);
        d.CodiceDM(codice);
        d.Carica();
        EXPECT_EQ(d.windowTitle().toStdString(), titolo);
        // A code without lines: an empty list and no total.
        EXPECT_EQ(d.Lista()->RowCount(), 0);
        // The detail leaves its total blank when nothing is found, whereas the company window
        // shows "0,00".
        EXPECT_EQ(d.Totale(), "");
    }
}

// The rows of the reconciliation windows, in pixels of a 16-pixel row and 4 of spacing: the
// lines within the least and the most, less a row for every 20 pixels the spacing adds but the
// first; and the rows left when the window stands out of the work area, at least one.
TEST(DimensioneLista, RigheVoluteERigheNellAreaDiLavoro) {
    struct Volute {
        int righe, minime, massime, altezza, attese;
    };
    constexpr int SENZA_MASSIMO = std::numeric_limits<int>::max();
    // For 26 rows the spacing adds 26 x 4 = 104 pixels, five whole twenties; the first is free, so
    // 26 - 4 = 22. The 42 rows are first cut to 30, whose 120 pixels cost five: 25. Ten rows of 40
    // pixels lose none, so the row height counts as well.
    for (const Volute& c : {Volute{4, 10, SENZA_MASSIMO, 16, 9},  // 10 rows, 40 px of spacing
                            Volute{26, 10, SENZA_MASSIMO, 16, 22}, Volute{42, 10, 30, 16, 25},
                            Volute{5, 5, 30, 16, 5},  // 20 px of spacing: the first row is free
                            Volute{10, 10, 30, 40, 10}})
        EXPECT_EQ(fnRigheVolute(c.righe, c.minime, c.massime, c.altezza, 4), c.attese)
            << c.righe << " " << c.altezza;
    struct InAltezza {
        int lista, eccesso, intestazione;
        bool conIntestazione;
        int attese;
    };
    // The height left is the list less the excess and the heading, and a heading adds one row to
    // the result. In the last case 300 - 400 - 20 is negative, and the answer is still held at
    // one.
    for (const InAltezza& c : {InAltezza{300, 100, 20, true, 12},  // 180 / 16 = 11, + heading
                               InAltezza{300, 100, 0, false, 12},  // 200 / 16
                               InAltezza{300, 280, 20, true, 1},   // nothing below the heading
                               InAltezza{300, 300, 0, false, 1},   // not one row fits
                               InAltezza{300, 400, 20, true, 1}})
        EXPECT_EQ(fnRigheNellaAltezza(c.lista, c.eccesso, c.intestazione, 16, c.conIntestazione),
                  c.attese)
            << c.eccesso;
}

}  // namespace
}  // namespace kal::desk::editor
