// The sender data section: the checks of the element and of the INPS office, the element typed
// or chosen from the sender table, the look-ups of the tax codes and of the office, the sender
// type's description and the binding of the two records.

#include <gtest/gtest.h>

#include <QApplication>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_mittente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

// The sender table with the office's default (element 0, when asked) and element 3; the INPS
// offices of Milan; the persons' registry with one consultant.
void tabelle(bool conElementoZero) {
    testing::creaArchivio("ced", "/usr/lav/base/ced");
    auto elemento = [](long numero, const char* cf, const char* nome, long tipo) {
        testing::aggiungiRecord("/usr/lav/base/ced", testing::CostruttoreRecord("ced")
                                                         .testo("CED_TIPO", "ced ")
                                                         .intero("CED_CODICE_MITTENTE", numero)
                                                         .intero("CDMITTIP", tipo)
                                                         .testo("CDCF_PI", cf)
                                                         .testo("CDRAG", nome)
                                                         .testo("CDCFRESPTRAS", "BNCLRA70D45F205X")
                                                         .testo("CDCF_PI_SH", "09876543217")
                                                         .testo("CDSEDEINPS", "4900")
                                                         .testo("CDDESCINPS", "MILANO NORD")
                                                         .dati());
    };
    if (conElementoZero) elemento(0, "01234567897", "STUDIO PAGHE ASSOCIATO", 2);
    elemento(3, "12345678903", "CAF IMPRESE LOMBARDIA", 3);
    testing::creaArchivio("sedinps", "/usr/base/sedinps");
    for (const auto& [codice, nome] : {std::pair{"4900", "MILANO NORD"}, {"4901", "MILANO SUD"}})
        testing::aggiungiRecord("/usr/base/sedinps", testing::CostruttoreRecord("sedinps")
                                                         .testo("INPSTR", "B")
                                                         .testo("INPSCOD", codice)
                                                         .testo("INPSCOM", nome)
                                                         .dati());
    testing::creaArchivio("anagra", "/usr/base/anagra");
    testing::aggiungiRecord("/usr/base/anagra", testing::CostruttoreRecord("anagra")
                                                    .testo("AN_CODICE", "RSSMRA80A01H501U")
                                                    .testo("AN_COGNOME", "ROSSI")
                                                    .testo("AN_NOME", "MARIO")
                                                    .dati());
}

using testing::ListaScriptata;

struct Fixture {
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> mittente = a.vuoto(8);
    std::unique_ptr<toolbox::AISRecord> azienda = a.vuoto(3);
    ucDatiMittente s;

    explicit Fixture(long elemento, const char* sede = "4900") {
        azienda->Campo("ATTR")->ImpostaValore("A");
        azienda->Campo("ATCODMIT")->ImpostaIntero(elemento);
        mittente->Campo("CDCF_PI")->ImpostaValore("01234567897");
        mittente->Campo("CDSEDEINPS")->ImpostaValore(sede);
        EXPECT_TRUE(s.ImpostaProprieta("RecATele", azienda.get()));
        a.ospita(s, *mittente);
    }
    std::string campo(const char* nome) const { return mittente->Campo(nome)->Valore(); }
};

TEST(SezioneDatiMittente, ControlliDiElementoESede) {
    struct Caso {
        bool elementoZero;
        long elemento;
        const char* sede;
        std::vector<std::string> attesi;  // empty: valid
        bool fuocoSullElemento;
    };
    const Caso casi[] = {
        {false, 0, "4900", {"Personalizzazione CED mancante"}, true},
        {true, 0, "4900", {}, false},
        {true,
         7,
         "9999",
         {"Tabella dati mittente: codice inesistente",
          "Sede INPS (Dati mittente): codice inesistente"},
         true},
        {true, 3, "9999", {"Sede INPS (Dati mittente): codice inesistente"}, false},
        {true, 3, "", {}, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.elemento) + " '" + k.sede + "'");
        testing::PromptScriptato prompt;
        Fixture f(k.elemento, k.sede);
        tabelle(k.elementoZero);
        cValidate v;
        EXPECT_EQ(f.s.IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, 2);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i]);
        }
        if (k.attesi.empty())
            EXPECT_EQ(v.ctl(), nullptr);
        else
            EXPECT_EQ(v.ctl(), k.fuocoSullElemento ? static_cast<QWidget*>(f.s.InputElemento())
                                                   : f.s.InputSede());
    }
}

// Each tax code of the sender is refused, in its own input, when its form or check character is
// wrong; an empty one is not checked here.
TEST(SezioneDatiMittente, CodiciFiscaliErratiRifiutati) {
    struct Caso {
        const char* campo;
        const char* codice;
        const char* atteso;  // empty: valid
    };
    const Caso casi[] = {
        {"CDCF_PI", "RSSMRA80A01H501U", ""},
        {"CDCF_PI", "", ""},
        {"CDCF_PI", "01234567890",
         "Codice fiscale mittente (Dati mittente): valore non valido \"01234567890\" (cifra di "
         "controllo errata: attesa 7)"},
        {"CDCFRESPTRAS", "01234567897", ""},
        {"CDCFRESPTRAS", "BNCLRA70D45F205K",
         "Codice fiscale persona mittente (Dati mittente): valore non valido \"BNCLRA70D45F205K\" "
         "(carattere di controllo errato: atteso X)"},
        {"CDCF_PI_SH", "BNCLRA70D45F2O5X",
         "Codice fiscale/Partita IVA software house (Dati mittente): valore non valido "
         "\"BNCLRA70D45F2O5X\" (carattere 14 'O': attesa una cifra)"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.campo) + " '" + k.codice + "'");
        testing::PromptScriptato prompt;
        Fixture f(3);
        tabelle(true);
        f.mittente->Campo(k.campo)->ImpostaValore(k.codice);
        cValidate v;
        EXPECT_EQ(f.s.IUCGest_Validate(v), *k.atteso == '\0');
        if (*k.atteso == '\0') {
            EXPECT_TRUE(v.Log().messaggi().empty());
            continue;
        }
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].livello, 2);
        EXPECT_EQ(v.Log().messaggi()[0].testo, k.atteso);
        const std::string campo = k.campo;
        EXPECT_EQ(v.ctl(), campo == "CDCF_PI"        ? f.s.CodiceMittente()
                           : campo == "CDCFRESPTRAS" ? f.s.CodiceResponsabile()
                                                     : f.s.CodiceSoftwareHouse());
    }
}

TEST(SezioneDatiMittente, ElementoDigitatoRiportaOSvuotaIDati) {
    Fixture f(0);
    tabelle(true);
    prova::digita(f.s.InputElemento(), "3");
    EXPECT_EQ(f.azienda->Campo("ATCODMIT")->Intero(), 3);
    EXPECT_EQ(f.campo("CDCF_PI"), "12345678903");
    EXPECT_EQ(f.campo("CDRAG"), "CAF IMPRESE LOMBARDIA");
    EXPECT_EQ(f.campo("CDDESCINPS"), "MILANO NORD");
    // Type 3 shows on one line, its line break a blank.
    EXPECT_EQ(f.s.DescrizioneMittente()->text().toStdString(),
              "Associazione di categoria, Caf imprese o Servizio istituito "
              "dall'Associazione di categoria, MEF-SPT");
    prova::digita(f.s.InputElemento(), "7");
    for (const char* c : {"CDCF_PI", "CDRAG", "CDCFRESPTRAS", "CDCF_PI_SH", "CDSEDEINPS",
                          "CDDESCINPS"})
        EXPECT_EQ(f.campo(c), "") << c;
    EXPECT_EQ(f.mittente->Campo("CDMITTIP")->Intero(), 0);
    EXPECT_TRUE(f.s.DescrizioneMittente()->text().isEmpty());
}

TEST(SezioneDatiMittente, SedeDigitataEVuota) {
    Fixture f(3, "");
    tabelle(true);
    prova::digita(f.s.InputSede(), "4901");
    EXPECT_EQ(f.campo("CDDESCINPS"), "MILANO SUD");
    prova::digita(f.s.InputSede(), "");
    EXPECT_EQ(f.campo("CDDESCINPS"), "");
    cValidate v;
    EXPECT_TRUE(f.s.IUCGest_Validate(v));
}

TEST(SezioneDatiMittente, RicercheInAnagraficaSediEElementi) {
    Fixture f(0);
    tabelle(true);
    ListaScriptata lista;
    // Nothing chosen: every field as it was.
    f.s.sbListaAnagrafica(f.s.CodiceMittente());
    EXPECT_EQ(f.campo("CDCF_PI"), "01234567897");
    // The sender's own code brings the name, surname then first name.
    lista.scegli = "RSSMRA80A01H501U";
    f.s.sbListaAnagrafica(f.s.CodiceMittente());
    EXPECT_EQ(f.campo("CDCF_PI"), "RSSMRA80A01H501U");
    EXPECT_EQ(f.campo("CDRAG"), "ROSSI MARIO");
    // The responsible person's code changes alone.
    f.mittente->Campo("CDRAG")->ImpostaValore("STUDIO");
    f.s.sbListaAnagrafica(f.s.CodiceResponsabile());
    EXPECT_EQ(f.campo("CDCFRESPTRAS"), "RSSMRA80A01H501U");
    EXPECT_EQ(f.campo("CDRAG"), "STUDIO");
    lista.scegli = "MILANO SUD";
    f.s.sbListaSedi();
    EXPECT_EQ(f.campo("CDSEDEINPS"), "4901");
    EXPECT_EQ(f.campo("CDDESCINPS"), "MILANO SUD");
    lista.scegli = "CAF IMPRESE LOMBARDIA";
    f.s.sbListaElementi();
    EXPECT_EQ(f.azienda->Campo("ATCODMIT")->Intero(), 3);
    EXPECT_EQ(f.campo("CDCF_PI"), "12345678903");
    EXPECT_EQ(f.mittente->Campo("CDMITTIP")->Intero(), 3);
    EXPECT_EQ(lista.aperture, 5);
}

TEST(SezioneDatiMittente, OgniCampoLegatoAlSuoRecord) {
    Fixture f(3);
    EXPECT_EQ(f.s.InputElemento()->text().toStdString(), "3");
    EXPECT_EQ(f.s.CodiceMittente()->text().toStdString(), "01234567897");
    // The name takes the 40 characters the sender record keeps.
    const std::string lungo(45, 'A');
    prova::digita(f.s.InputRagione(), lungo.substr(0, 40));
    EXPECT_EQ(f.campo("CDRAG"), lungo.substr(0, 40));
    f.s.IUCGest_sbAttachDetachCtls(false);
    f.s.IUCGest_TerminaUSC();
    EXPECT_EQ(f.s.RecATele(), nullptr);
}

}  // namespace
}  // namespace kal::desk::editor
