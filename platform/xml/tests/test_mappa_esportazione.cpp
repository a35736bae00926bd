/*
 * Checks how an export map in XML becomes a tree of sections, and what a caller may rely on
 * afterwards. Text goes in through CaricaDaTesto or, from disk, through Carica; the sections are
 * then reached by name, from the root or from a parent's list of children. A refused load must
 * return false, leave a message in the string passed in and leave the map empty. The tests on
 * files share a copy of the map kept by the process, so their order of writing, loading, changing
 * and destroying maps is itself what they check. The last test sets occurrences on outer sections
 * and reads the field name resolved in an inner one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/xml/mappa_esportazione.hpp"

namespace kal::xml {
namespace {

TEST(MappaEsportazione, AlberoOrdineEDatiDelleSezioni) {
    MappaEsportazione m;
    std::string errore;
    ASSERT_TRUE(m.CaricaDaTesto(R"(<MappaEsportazione>
      <Sezione nome="Radice">
        <Sezione nome="A" record="3" campo="ATMATRINPS"/>
        <Sezione nome="B" occorrenze="6" indice="n">
          <Sezione nome="C" record="5" campo="X{n}"/>
          <Sezione nome="A"/>
        </Sezione>
      </Sezione>
    </MappaEsportazione>)",
                                errore))
        << errore;
    // The count takes in the root and both sections named A: Radice, A, B, C and the A inside B
    // make 5. It is an ASSERT because the lines below dereference sections without a further
    // check.
    ASSERT_EQ(m.NumeroSezioni(), 5);
    EXPECT_EQ(m.Radice()->Nome(), "Radice");
    const SezioneEsportazione* b = m.Sezione("B");
    ASSERT_NE(b, nullptr);
    // Positions count from 0 among the children of the same parent: A is 0 and B is 1.
    EXPECT_EQ(b->Posizione(), 1);
    EXPECT_EQ(b->NumeroOccorrenze(), 6);
    EXPECT_EQ(b->LetteraIndice(), 'n');
    // B has occurrences and an index letter but neither record nor campo, so it maps no value.
    EXPECT_FALSE(b->MappaValore());
    ASSERT_EQ(b->Figli().size(), 2u);
    EXPECT_EQ(b->Figli()[0]->Nome(), "C");
    // A name used twice: the first in document order answers, both are listed.
    EXPECT_EQ(m.Sezione("A")->Padre(), m.Radice());
    // Only the A under the root has a record, so 3 confirms which of the two answered. The A
    // inside B comes later in the document and is reached through SezioniDiNome.
    EXPECT_EQ(m.Sezione("A")->NumeroRecord(), 3);
    EXPECT_EQ(m.SezioniDiNome("A").size(), 2u);
    EXPECT_EQ(m.Sezione("Z"), nullptr);
    EXPECT_TRUE(m.SezioniDiNome("Z").empty());
}

TEST(MappaEsportazione, MappeNonValideSonoRifiutateEMappaVuota) {
    // Several entries sit just past a limit: 1000 occurrences against 999, 6 decimals against 5.
    // 4294967296 is 2 to the 32nd, which would wrap to 0 in a 32-bit integer, so it must be
    // refused as a number too large rather than read as a small one. "6a" starts with a valid
    // digit, so reading only the leading number would let it through. Record and campo are tried
    // one without the other because a section needs both or neither.
    const struct {
        const char* caso;
        const char* testo;
    } casi[] = {
        {"non ben formata", "<MappaEsportazione><Sezione nome='R'>"},
        {"senza elemento mappa", "<Altro><Sezione nome='R'/></Altro>"},
        {"due radici",
         "<MappaEsportazione><Sezione nome='R'/><Sezione nome='S'/></MappaEsportazione>"},
        {"nessuna radice", "<MappaEsportazione/>"},
        {"sezione senza nome",
         "<MappaEsportazione><Sezione nome='R'><Sezione/></Sezione></MappaEsportazione>"},
        {"record senza campo",
         "<MappaEsportazione><Sezione nome='R' record='3'/></MappaEsportazione>"},
        {"campo senza record",
         "<MappaEsportazione><Sezione nome='R' campo='X'/></MappaEsportazione>"},
        {"record zero",
         "<MappaEsportazione><Sezione nome='R' record='0' campo='X'/></MappaEsportazione>"},
        {"occorrenze non numeriche",
         "<MappaEsportazione><Sezione nome='R' occorrenze='6a'/></MappaEsportazione>"},
        {"indice di due lettere",
         "<MappaEsportazione><Sezione nome='R' indice='nm'/></MappaEsportazione>"},
        {"attributo con figli",
         "<MappaEsportazione><Sezione nome='R'><Sezione nome='A' attributo='si'><Sezione "
         "nome='B'/></Sezione></Sezione></MappaEsportazione>"},
        {"radice attributo",
         "<MappaEsportazione><Sezione nome='R' attributo='si'/></MappaEsportazione>"},
        {"attributo ne si ne no",
         "<MappaEsportazione><Sezione nome='R'><Sezione nome='A' "
         "attributo='1'/></Sezione></MappaEsportazione>"},
        {"nome di elemento vuoto",
         "<MappaEsportazione><Sezione nome='R'><Sezione nome='A' "
         "elemento=''/></Sezione></MappaEsportazione>"},
        {"occorrenze oltre 999",
         "<MappaEsportazione><Sezione nome='R' occorrenze='1000'/></MappaEsportazione>"},
        {"occorrenze oltre l'intero",
         "<MappaEsportazione><Sezione nome='R' occorrenze='4294967296'/></MappaEsportazione>"},
        {"nome che non e' un nome XML",
         "<MappaEsportazione><Sezione nome='R'><Sezione nome='&#15;A'/></Sezione>"
         "</MappaEsportazione>"},
        {"nome con uno spazio",
         "<MappaEsportazione><Sezione nome='Dati Mittente'/></MappaEsportazione>"},
        {"elemento che non e' un nome XML",
         "<MappaEsportazione><Sezione nome='R'><Sezione nome='A' elemento='1A'/></Sezione>"
         "</MappaEsportazione>"},
        {"decimali oltre 5",
         "<MappaEsportazione><Sezione nome='R' decimali='6'/></MappaEsportazione>"},
        {"elemento estraneo",
         "<MappaEsportazione><Sezione nome='R'><Campo/></Sezione></MappaEsportazione>"},
    };
    for (const auto& c : casi) {
        // Map and message are new for each case, so a message left by an earlier refusal cannot
        // satisfy the check below.
        MappaEsportazione m;
        std::string errore;
        // A good map is loaded first so that the refusal has something to clear. Without it, the
        // checks on Caricata and on "Prima" would pass even if a failed load kept the old tree.
        ASSERT_TRUE(m.CaricaDaTesto(
            "<MappaEsportazione><Sezione nome='Prima'/></MappaEsportazione>", errore));
        EXPECT_FALSE(m.CaricaDaTesto(c.testo, errore)) << c.caso;
        EXPECT_FALSE(errore.empty()) << c.caso;
        EXPECT_FALSE(m.Caricata()) << c.caso;
        EXPECT_EQ(m.Sezione("Prima"), nullptr) << c.caso;
    }
}

// The sections are read one within the other: a map nested deeper than a file of the suite may
// is refused (it ran the stack out), one at the limit is read whole; 999 occurrences are allowed.
TEST(MappaEsportazione, MappaTroppoAnnidataRifiutata) {
    // Builds a single chain of sections, S0 outermost. The enclosing MappaEsportazione element is
    // not counted, so annidata(256) has sections S0 to S255 and is exactly at the limit.
    const auto annidata = [](int livelli) {
        std::string t = "<MappaEsportazione>";
        for (int i = 0; i < livelli; ++i)
            t += "<Sezione nome='S" + std::to_string(i) + "' occorrenze='999'>";
        for (int i = 0; i < livelli; ++i)
            t += "</Sezione>";
        return t + "</MappaEsportazione>";
    };
    MappaEsportazione m;
    std::string errore;
    EXPECT_FALSE(m.CaricaDaTesto(annidata(100000), errore));
    // The text of the message is checked so that a refusal for some other reason does not pass for
    // the depth limit.
    EXPECT_NE(errore.find("oltre 256 livelli"), std::string::npos) << errore;
    EXPECT_FALSE(m.Caricata());
    // The same map object is used after the refusal: a failed load must not prevent a later good
    // one.
    ASSERT_TRUE(m.CaricaDaTesto(annidata(256), errore)) << errore;
    EXPECT_EQ(m.NumeroSezioni(), 256);
    EXPECT_EQ(m.Sezione("S255")->NumeroOccorrenze(), 999);
}

TEST(MappaEsportazione, FileMancante) {
    MappaEsportazione m;
    std::string errore;
    EXPECT_FALSE(m.Carica("/percorso/che/non/esiste/uniemens.xml", errore));
    EXPECT_NE(errore.find("non trovata"), std::string::npos);
}

// A map file loaded again: the copy the process keeps answers while the text is the same, is
// never shared with a map in use, and gives way to the file's new text at once, even of the
// same length written within the same instant.
TEST(MappaEsportazione, MappaRicaricataSegueIlFile) {
    // mkdtemp writes the generated name over the six X characters, so this must be a writable
    // array and not a pointer to a literal.
    char cartella[] = "/tmp/mappa-XXXXXX";
    ASSERT_NE(::mkdtemp(cartella), nullptr);
    const std::string percorso = std::string(cartella) + "/mappa.xml";
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the next Carica reads it. Opening it again replaces the earlier
    // content.
    const auto scrivi = [&](const char* testo) { std::ofstream(percorso) << testo; };
    scrivi(R"(<MappaEsportazione><Sezione nome="Radice">
        <Sezione nome="Ditta" elemento="Azienda" record="3" campo="ATCODAZI">
          <Sezione nome="Matricola" attributo="si" record="3" campo="ATMATRINPS"/>
          <Sezione nome="Lavoratore"/>
        </Sezione>
        <Sezione nome="Ditta" decimali="0" occorrenze="2" indice="n"/>
      </Sezione></MappaEsportazione>)");
    std::string errore;
    MappaEsportazione prima;
    ASSERT_TRUE(prima.Carica(percorso, errore)) << errore;
    // These changes touch a name, a value and an occurrence while prima stays alive. The second
    // load below must show none of them: root name "Radice", empty value, occurrence 1.
    prima.Radice()->ImpostaNome("UniemensCig");
    prima.Sezione("Ditta")->ImpostaValore("7");
    prima.Sezione("Ditta")->ImpostaOccorrenza(2);

    MappaEsportazione seconda;
    ASSERT_TRUE(seconda.Carica(percorso, errore)) << errore;
    ASSERT_EQ(seconda.NumeroSezioni(), 5);
    EXPECT_EQ(seconda.Radice()->Nome(), "Radice");
    // Without an elemento attribute the element takes the section's name; Ditta, which has one,
    // answers "Azienda" below.
    EXPECT_EQ(seconda.Radice()->NomeElemento(), "Radice");
    const SezioneEsportazione* ditta = seconda.Sezione("Ditta");
    ASSERT_NE(ditta, nullptr);
    EXPECT_EQ(ditta->Padre(), seconda.Radice());
    EXPECT_EQ(ditta->NomeElemento(), "Azienda");
    EXPECT_EQ(ditta->NumeroRecord(), 3);
    EXPECT_EQ(ditta->NomeCampo(), "ATCODAZI");
    EXPECT_TRUE(ditta->Valore().empty());
    EXPECT_EQ(ditta->Occorrenza(), 1);
    EXPECT_TRUE(ditta->Contenitore());
    ASSERT_EQ(ditta->Figli().size(), 2u);
    EXPECT_EQ(ditta->Figli()[0]->Padre(), ditta);
    EXPECT_TRUE(ditta->Figli()[0]->Attributo());
    EXPECT_EQ(ditta->Figli()[1], seconda.Sezione("Lavoratore"));
    // Matricola is written as an attribute but still counts as a child: it holds position 0, so
    // Lavoratore is at 1.
    EXPECT_EQ(seconda.Sezione("Lavoratore")->Posizione(), 1);
    ASSERT_EQ(seconda.SezioniDiNome("Ditta").size(), 2u);
    const SezioneEsportazione* altra = seconda.SezioniDiNome("Ditta")[1];
    EXPECT_EQ(altra->Posizione(), 1);
    EXPECT_EQ(altra->Decimali(), 0);
    EXPECT_EQ(altra->NumeroOccorrenze(), 2);
    EXPECT_EQ(altra->LetteraIndice(), 'n');
    // Both maps are alive here, so different addresses prove separate sections and not memory used
    // again.
    EXPECT_NE(ditta, prima.Sezione("Ditta"));

    // One letter differs, "Radice" against "Raduce", so the file's size cannot reveal the change.
    scrivi(R"(<MappaEsportazione><Sezione nome="Raduce">
        <Sezione nome="Ditta" elemento="Azienda" record="3" campo="ATCODAZI">
          <Sezione nome="Matricola" attributo="si" record="3" campo="ATMATRINPS"/>
          <Sezione nome="Lavoratore"/>
        </Sezione>
        <Sezione nome="Ditta" decimali="0" occorrenze="2" indice="n"/>
      </Sezione></MappaEsportazione>)");
    MappaEsportazione terza;
    ASSERT_TRUE(terza.Carica(percorso, errore)) << errore;
    EXPECT_EQ(terza.Radice()->Nome(), "Raduce");

    scrivi("<MappaEsportazione>");
    MappaEsportazione rotta;
    // The path has loaded well three times by now, yet neither broken text nor, further down, a
    // deleted file may be answered from the kept copy. The two messages differ: "non valida" for
    // text that cannot be used, "non trovata" for a file that is not there.
    EXPECT_FALSE(rotta.Carica(percorso, errore));
    EXPECT_FALSE(rotta.Caricata());
    EXPECT_NE(errore.find("non valida"), std::string::npos) << errore;
    std::filesystem::remove_all(cartella);
    MappaEsportazione sparita;
    EXPECT_FALSE(sparita.Carica(percorso, errore));
    EXPECT_NE(errore.find("non trovata"), std::string::npos) << errore;
}

// A map given back by a finished user is handed to the next load of the same text in its state as
// built, while two maps held at once stay apart; one taken before the file changed is not handed
// out again.
TEST(MappaEsportazione, MappaRestituitaRipresaComeCostruita) {
    char cartella[] = "/tmp/mappa-XXXXXX";
    ASSERT_NE(::mkdtemp(cartella), nullptr);
    const std::string percorso = std::string(cartella) + "/mappa.xml";
    const auto scrivi = [&](const char* radice) {
        std::ofstream(percorso) << "<MappaEsportazione><Sezione nome=\"" << radice
                                << R"("><Sezione nome="Ditta" record="3" campo="ATCODAZI"/>
            <Sezione nome="Lavoratore" occorrenze="3" indice="n"/></Sezione></MappaEsportazione>)";
    };
    scrivi("Radice");
    std::string errore;
    {
        // Both maps are destroyed at the end of this block, which is what gives them back; the
        // load after it may then receive one of them. Moving dopo inside the block would leave
        // nothing returned to test.
        MappaEsportazione prima;
        ASSERT_TRUE(prima.Carica(percorso, errore)) << errore;
        MappaEsportazione insieme;
        ASSERT_TRUE(insieme.Carica(percorso, errore)) << errore;
        EXPECT_NE(insieme.Sezione("Ditta"), prima.Sezione("Ditta"));
        prima.Radice()->ImpostaNome("UniemensCig");
        prima.Sezione("Ditta")->ImpostaValore("7");
        prima.Sezione("Ditta")->ImpostaFlagSezione(true);
        prima.Sezione("Lavoratore")->ImpostaOccorrenza(3);
        EXPECT_EQ(insieme.Radice()->Nome(), "Radice");
        EXPECT_TRUE(insieme.Sezione("Ditta")->Valore().empty());
    }
    MappaEsportazione dopo;
    ASSERT_TRUE(dopo.Carica(percorso, errore)) << errore;
    ASSERT_EQ(dopo.NumeroSezioni(), 3);
    EXPECT_EQ(dopo.Radice()->Nome(), "Radice");
    EXPECT_EQ(dopo.Radice()->NomeElemento(), "Radice");
    // The lookup by name is checked as well as the root's own name, since a rename made by the
    // earlier user must not survive in either.
    EXPECT_EQ(dopo.Sezione("UniemensCig"), nullptr);
    const SezioneEsportazione* ditta = dopo.Sezione("Ditta");
    ASSERT_NE(ditta, nullptr);
    EXPECT_TRUE(ditta->Valore().empty());
    EXPECT_FALSE(ditta->FlagSezione());
    EXPECT_EQ(ditta->NomeCampo(), "ATCODAZI");
    EXPECT_EQ(ditta->Padre(), dopo.Radice());
    // The current occurrence goes back from 3 to 1, while the number of occurrences, which comes
    // from the map's text, stays 3.
    EXPECT_EQ(dopo.Sezione("Lavoratore")->Occorrenza(), 1);
    EXPECT_EQ(dopo.Sezione("Lavoratore")->NumeroOccorrenze(), 3);
    EXPECT_EQ(dopo.SezioniDiNome("Ditta").size(), 1u);

    // Given back after the file changed: the new text's map only.
    scrivi("Nuova");
    MappaEsportazione nuova;
    ASSERT_TRUE(nuova.Carica(percorso, errore)) << errore;
    EXPECT_EQ(nuova.Radice()->Nome(), "Nuova");
    // dopo still holds the map of the old text when it loads again, and must end with the new root
    // although nuova is using the new text too.
    ASSERT_TRUE(dopo.Carica(percorso, errore)) << errore;
    EXPECT_EQ(dopo.Radice()->Nome(), "Nuova");
    std::filesystem::remove_all(cartella);
}

TEST(SezioneEsportazione, SegnapostoDelleOccorrenze) {
    MappaEsportazione m;
    std::string errore;
    ASSERT_TRUE(m.CaricaDaTesto(R"(<MappaEsportazione><Sezione nome="R">
      <Sezione nome="Sett" indice="n"><Sezione nome="Evento" indice="m">
        <Sezione nome="Cod" record="5" campo="TRCODEVE{n}_{m}"/>
        <Sezione nome="Altro" record="5" campo="T{x}{n"/>
      </Sezione></Sezione></Sezione></MappaEsportazione>)",
                                errore));
    // Cod has no index of its own: {n} is taken from Sett, two levels up, and {m} from Evento, its
    // parent. With 4 and 12 set, TRCODEVE{n}_{m} becomes TRCODEVE4_12, the second number keeping
    // both digits.
    m.Sezione("Sett")->ImpostaOccorrenza(4);
    m.Sezione("Evento")->ImpostaOccorrenza(12);
    EXPECT_EQ(m.Sezione("Cod")->NomeCampoRisolto(), "TRCODEVE4_12");
    // An unknown letter or an unclosed brace is part of the name.
    EXPECT_EQ(m.Sezione("Altro")->NomeCampoRisolto(), "T{x}{n");
}

}  // namespace
}  // namespace kal::xml
