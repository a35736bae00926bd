// The print callbacks on the report engine: which areas a section, a page part and the pending
// areas print, the page breaks with the headings each print repeats, and the opening of a print.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class ConsegnaRegistrata : public ui::ConsegnaStampa {
  public:
    ConsegnaRegistrata() { ui::impostaConsegnaStampa(this); }
    ~ConsegnaRegistrata() override { ui::impostaConsegnaStampa(nullptr); }
    bool consegna(const ui::DocumentoStampa&, const ui::DestinazioneStampa& d,
                  std::string&) override {
        destinazioni.push_back(d);
        return true;
    }
    bool stampanteDisponibile(std::string_view s) override { return s != "RIFIUTATA"; }
    std::vector<ui::DestinazioneStampa> destinazioni;
};

class DialogoScriptato : public ui::DialogoStampante {
  public:
    int Mostra(const std::string&, QWidget*) override {
        ++mostrato;
        return risposta;
    }
    int risposta = 0;
    int mostrato = 0;
};

// The areas of a print of the given section file, on pages of 2,000 usable twips; the page
// parts reserve 200 + 100 at the foot. Each area has one text, except the empty "DEB".
std::string formato(const std::string& fileSezioni) {
    std::string f = "PAGINA 11906 10000 500 4000 500 4000\nSEZIONI " + fileSezioni + "\n";
    const struct {
        const char* nome;
        int tipo, altezza;
    } aree[] = {{"TES", 2, 200}, {"DEA", 3, 300}, {"DEB", 3, 300},
                {"DEC", 3, 600}, {"DED", 3, 600}, {"DEE", 3, 300},
                {"PPC", 4, 100}, {"PPD", 4, 200}, {"ALTA", 3, 3000}};
    for (const auto& a : aree) {
        f += "AREA " + std::string(a.nome) + " " + std::to_string(a.tipo) + " " +
             std::to_string(a.altezza) + "\n";
        if (std::string(a.nome) != "DEB")
            f += "TESTO 0 0 1000 200 8 \"" + std::string(a.nome) + "\"\n";
    }
    return f;
}

class CallbackStampa : public ::testing::Test {
  protected:
    CallbackStampa() { prova::assicuraApplicazioneQt(); }
    ~CallbackStampa() override { sbImpostaMotoreStampa(nullptr); }

    void apri(const std::string& fileSezioni, const std::string& testo) {
        const std::string percorso = radice.home() + "/prova.eme";
        std::ofstream(percorso) << testo;
        motore = std::make_shared<ui::MotoreStampa>();
        sbImpostaMotoreStampa(motore);
        ASSERT_TRUE(motore->ImpostaStampante(ui::STAMPANTE_PDF, "", ""));
        ASSERT_TRUE(motore->ApriFormato(percorso)) << motore->UltimoErrore();
        ASSERT_TRUE(motore->IniziaStampa(ui::USCITA_STAMPANTE, 1, 0));
    }
    void apri(const std::string& fileSezioni) { apri(fileSezioni, formato(fileSezioni)); }
    // The pages and the areas placed, in order.
    std::vector<std::string> aree() const {
        std::vector<std::string> esito;
        for (const std::string& riga : motore->Trascrizione())
            if (riga.rfind("pagina ", 0) == 0)
                esito.push_back("|");
            else if (riga.rfind("area ", 0) == 0)
                esito.push_back(riga.substr(5, riga.find(' ', 5) - 5));
        return esito;
    }
    void sezioni(int tipo, int volte) {
        for (int i = 0; i < volte; ++i)
            fnStampaSezionePerTipo(nullptr, tipo);
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    std::shared_ptr<ui::MotoreStampa> motore;
};

using Aree = std::vector<std::string>;

TEST_F(CallbackStampa, TipiSenzaNomeEAreeSenzaCampiNonStampanoNulla) {
    apri("PROVA.SDT");
    fnStampaSezionePerTipo(nullptr, 0);
    fnStampaSezionePerTipo(nullptr, 6);
    fnStampaPartePagina(nullptr, 5);
    fnStampaSezionePerTipo(nullptr, 2);  // "DEB" has no field
    EXPECT_EQ(aree(), Aree{});
    fnStampaSezionePerTipo(nullptr, 1);
    fnStampaPartePagina(nullptr, 4);
    EXPECT_EQ(aree(), (Aree{"|", "DEA", "PPD"}));
}

TEST_F(CallbackStampa, LeAreePendentiSiStampanoUnaVoltaPerPagina) {
    apri("PROVA.SDT");
    fnStampaAreePendenti(nullptr, 0);
    fnStampaAreePendenti(nullptr, 0);
    fnStampaSezionePerTipo(nullptr, 1);
    fnAvanzaStampa(nullptr, 0);
    fnStampaAreePendenti(nullptr, 0);
    EXPECT_EQ(aree(), (Aree{"|", "TES", "DEA", "|", "TES"}));
}

TEST_F(CallbackStampa, DopoUnSaltoPaginaOgniStampaRipeteLeSueIntestazioni) {
    // Two sections of 600 use 1,200 of the 2,000 twips: the third does not fit above the 300
    // reserved for the page parts (1,800 > 1,700).
    const struct {
        const char* fileSezioni;
        int tipo;
        Aree dopoIlSalto;
    } casi[] = {
        {"\\formati\\QUAAZIST.SDT", 4, {"PPD", "|", "TES", "DEE", "PPD", "DED"}},
        {"QUAINDST.SDT", 4, {"PPD", "|", "TES", "DEE", "PPD", "DED"}},
        {"QUAAZICAUST.SDT", 3, {"PPC", "|", "TES", "DEE", "PPC", "DEC"}},
        {"LAV668ST.SDT", 3, {"PPC", "|", "TES", "DEA", "DEB", "DEC"}},
        {"LAV668ST.SDT", 4, {"PPD", "|", "TES", "DEA", "DEB", "DED"}},
        {"DMAGVIRT.SDT", 4, {"PPD", "|", "TES", "DEA", "DEB", "DED"}},
        {"LAVL207.SDT", 3, {"PPC", "|", "TES", "DEA", "DEB", "DEC"}},
        {"LAV190ST.SDT", 3, {"PPC", "|", "TES", "DEA", "DEC"}},
        {"ALTRA.SDT", 4, {"PPD", "|", "TES", "DED"}},
    };
    for (const auto& c : casi) {
        apri(c.fileSezioni);
        const std::string nome = c.tipo == 3 ? "DEC" : "DED";
        sezioni(c.tipo, 3);
        Aree attese{"|", nome, nome};
        attese.insert(attese.end(), c.dopoIlSalto.begin(), c.dopoIlSalto.end());
        EXPECT_EQ(aree(), attese) << c.fileSezioni << " section " << c.tipo;
        sbImpostaMotoreStampa(nullptr);
    }
}

TEST_F(CallbackStampa, UnaSezionePiuAltaDellaPaginaFinisceSuUnaPaginaSua) {
    prompt.tolleraDiagnostiche();
    std::string f = formato("QUAAZIST.SDT");
    // The tall area takes the section name "DED" of a print that repeats "DEE" and "PPD".
    f.replace(f.find("AREA DED 3 600"), 14, "AREA DED 3 2600");
    apri("QUAAZIST.SDT", f);
    fnStampaSezionePerTipo(nullptr, 1);
    fnStampaSezionePerTipo(nullptr, 4);
    EXPECT_EQ(aree(), (Aree{"|", "DEA", "PPD", "|", "TES", "DEE", "PPD", "|", "DED"}));
}

// A block kept together goes to the next page when it would pass the page's foot: "DEA", "DEC"
// and "DEC" use 1,500 of the 2,000 twips, so 300 + 200 more fit exactly and 100 more do not;
// with a foot of 100 the same 500 no longer fit. On an empty page any block stays.
TEST_F(CallbackStampa, UnBloccoOltreIlPiedeVaAllaPaginaDopo) {
    for (const bool conPiede : {false, true}) {
        apri("PROVA.SDT", formato("PROVA.SDT") +
                              (conPiede ? "AREA PIE 5 100\nTESTO 0 0 1000 100 8 \"PIE\"\n" : ""));
        EXPECT_FALSE(fnBloccoOltrePagina(*motore, {"DEC", "DEC", "DEC", "DEC"}));
        fnStampaSezionePerTipo(nullptr, 1);
        sezioni(3, 2);
        ASSERT_EQ(motore->AltezzaUsata(), 1500);
        EXPECT_EQ(fnBloccoOltrePagina(*motore, {"DEA", "PPD"}), conPiede);
        EXPECT_TRUE(fnBloccoOltrePagina(*motore, {"DEA", "PPD", "PPC"}));
        EXPECT_FALSE(fnBloccoOltrePagina(*motore, {"DEA", "PPC"}));
        motore->ChiudiReport();
    }
}

TEST_F(CallbackStampa, IRecordDeiFileRecordPerTipo) {
    EXPECT_EQ(fnFileRecordPerTipo(97), "LAV668ST.REC");
    EXPECT_EQ(fnFileRecordPerTipo(3), "LAVATELE.REC");
    EXPECT_EQ(fnFileRecordPerTipo(14), "LAVTMPST.REC");
    EXPECT_EQ(fnFileRecordPerTipo(0), "");
}

class AperturaStampa : public CallbackStampa {
  protected:
    AperturaStampa() {
        motore = std::make_shared<ui::MotoreStampa>();
        sbImpostaMotoreStampa(motore);
        formatoValido = radice.home() + "/prova.eme";
        std::ofstream(formatoValido) << formato("PROVA.SDT");
    }
    void impostazioni(const std::string& testo) {
        std::ofstream(radice.dati() + "/opk_stampanti.ini") << testo;
    }
    DialogoScriptato dialogo;
    std::string formatoValido;
};

TEST_F(AperturaStampa, DialogoAnnullatoNonStampaESenzaMessaggi) {
    dialogo.risposta = 2;
    EXPECT_FALSE(fnApriFormatoStampa(dialogo, formatoValido, 0, false, ""));
    EXPECT_EQ(dialogo.mostrato, 1);
    EXPECT_EQ(dialogo.Flags() & 0x100, 0x100);
    EXPECT_FALSE(motore->Aperto());
}

TEST_F(AperturaStampa, FormatoOStampanteNonUsabiliSiDicono) {
    dialogo.NomeDispositivo = ui::STAMPANTE_PDF;
    const std::string mancante = radice.home() + "/non_c_e.eme";
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile aprire il formato " + mancante + "\r\nStampa annullata!");
    EXPECT_FALSE(fnApriFormatoStampa(dialogo, mancante, 0, false, ""));
    dialogo.NomeDispositivo = "RIFIUTATA";
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile inizializzare la stampante selezionata\r\nStampa annullata!");
    EXPECT_FALSE(fnApriFormatoStampa(dialogo, formatoValido, 0, false, ""));
    ASSERT_EQ(prompt.mostrati().size(), 2u);
    EXPECT_EQ(prompt.mostrati()[0].titolo, "Errore!!");
}

// The copies asked in the printer dialog are those the report prints, not the one it starts with.
TEST_F(AperturaStampa, LeCopieDelDialogoVannoAllaStampa) {
    dialogo.NomeDispositivo = ui::STAMPANTE_PDF;
    dialogo.TipoUscita = ui::USCITA_STAMPANTE;
    dialogo.Copie = 3;
    ASSERT_TRUE(fnApriFormatoStampa(dialogo, formatoValido, 0, false, ""));
    EXPECT_EQ(dialogo.mostrato, 1);
    EXPECT_EQ(motore->Destinazione().copie, 1) << "the report starts with one copy";
    fnInizializzaStampante(nullptr, 0);
    EXPECT_EQ(motore->Destinazione().copie, 3);
    EXPECT_EQ(motore->Destinazione().tipoUscita, ui::USCITA_STAMPANTE);
}

TEST_F(AperturaStampa, SenzaImpostazioniLaStampaNonPresidiataNonParte) {
    prompt.atteso(base::GenereMessaggio::Errore, "Impostazioni di stampa non trovate");
    EXPECT_FALSE(fnApriFormatoStampa(dialogo, formatoValido, 0, true, "UNI_QUA"));
    EXPECT_EQ(dialogo.mostrato, 0);
}

TEST_F(AperturaStampa, LaStampaNonPresidiataPrendeUscitaECopieDallaSuaSezione) {
    impostazioni("[UNI_VIR]\nVIDEO=N\n[UNI_QUA]\nDEVICENAME=\nVIDEO=S\nCOPIES=2\n");
    ASSERT_TRUE(fnApriFormatoStampa(dialogo, formatoValido, 0, true, "UNI_QUA"));
    EXPECT_EQ(dialogo.mostrato, 0);
    EXPECT_EQ(motore->Destinazione().copie, 1) << "the report starts with one copy";
    fnInizializzaStampante(nullptr, 0);
    EXPECT_EQ(motore->Destinazione().tipoUscita, ui::USCITA_ANTEPRIMA);
    EXPECT_EQ(motore->Destinazione().copie, 2);
    impostazioni("[UNI_QUA]\nDEVICENAME=\n");
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile inizializzare la stampante selezionata");
    EXPECT_FALSE(fnApriFormatoStampa(dialogo, formatoValido, 0, true, "UNI_QUA"))
        << "without VIDEO the print goes to a printer, and none is named";
}

}  // namespace
}  // namespace kal::desk
