#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using toolbox::AISArchivio;
using toolbox::AISRecord;
using toolbox::PdsDescrittore;

// The options record as the monthly job builds it: layout 0 of "lavmente" and the run-time fields
// after byte 512.
std::unique_ptr<AISRecord> recordOpzioni(PdsDescrittore& pds) {
    auto r = pds.RecordVuoto(0);
    if (!r) return r;
    for (const pds::Campo& c : pds::lavmente_esecuzione::campi) {
        const bool intero = c.tipo == pds::TipoCampo::Intero;
        r->AggiungiCampo(c.nome, intero ? 1 : 0, c.offset, c.lunghezza, intero ? 4 : c.lunghezza,
                         0);
    }
    return r;
}

TEST(DescrittoreLavmente, CampiAgliOffsetDeiParametriDelCalcolo) {
    PdsDescrittore pds;
    ASSERT_TRUE(pds.ApriDescrittore("LAVMENTE"));
    EXPECT_EQ(pds.TitoloProcedura(), "DENUNCIA MENSILE");
    auto r = recordOpzioni(pds);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Lunghezza(), 787);
    struct Caso {
        const char* campo;
        const char* valore;
        int offset;
        std::string byte;  // the stored form
    } casi[] = {
        {"TMPTIPCE", "D", 10, "D"},
        {"TMPANNO", "2024", 19, std::string("\x07\xe8", 2)},
        {"TMPMESE", "3", 21, std::string("\x00\x03", 2)},
        {"TMPDIPEN", "258", 109, std::string("\x01\x02", 2)},
        {"TMPCODAZ", "1", 111, std::string("\x00\x01", 2)},
        {"TMPALMES", "5", 335, std::string("\x00\x05", 2)},
        {"TMPINPS", "1234567890", 471, "1234567890"},
        {"NUMERODITTE", "2", 512, std::string("\x00\x02", 2)},
        {"NUMERODITTEVALIDE", "-1", 514, std::string("\xff\xff", 2)},
        {"SELEZIONEVISTA_TIPO", "R", 776, "R"},
        {"SELEZIONEVISTA_MATRICOLA", "ABC", 777, "ABC       "},
    };
    for (const Caso& c : casi) {
        auto* f = r->Campo(c.campo);
        ASSERT_NE(f, nullptr) << c.campo;
        ASSERT_TRUE(f->ImpostaValore(c.valore)) << c.campo;
        EXPECT_EQ(r->Buffer().substr(c.offset, c.byte.size()), c.byte) << c.campo;
        EXPECT_EQ(f->Valore(), c.valore) << c.campo;
    }
    // The path of the wizard's list fills 260 characters from 516 and does not spill over.
    ASSERT_TRUE(r->Campo("PATHGENERICOWIZ")->ImpostaValore(std::string(260, 'x')));
    EXPECT_EQ(r->Buffer().substr(776, 1), "R");
    EXPECT_FALSE(r->Campo("PATHGENERICOWIZ")->ImpostaValore(std::string(261, 'x')));
}

TEST(DescrittoreLavmente, AperturaLayoutESincronizzazione) {
    PdsDescrittore pds;
    EXPECT_FALSE(pds.ApriDescrittore("nessuno"));
    EXPECT_EQ(pds.RecordVuoto(0), nullptr);
    EXPECT_TRUE(pds.TitoloProcedura().empty());
    ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
    // Layout n is the catalogue's blank layout n (4: the worker record of the month).
    auto mtele = pds.RecordVuoto(4);
    ASSERT_TRUE(mtele);
    EXPECT_EQ(mtele->Lunghezza(), pds::trovaLayout(4)->lunghezza);
    EXPECT_EQ(pds.RecordVuoto(9999), nullptr);
    EXPECT_TRUE(pds.Sincronizza());

    // A source that no longer holds the set closes it on the next synchronisation.
    struct FonteVuota : toolbox::FonteDescrittori {
        const toolbox::DefinizioneDescrittore* trova(std::string_view) const override {
            return nullptr;
        }
    } vuota;
    toolbox::impostaFonteDescrittori(&vuota);
    EXPECT_FALSE(pds.Sincronizza());
    EXPECT_FALSE(pds.Aperto());
    PdsDescrittore altro;
    EXPECT_FALSE(altro.ApriDescrittore("lavmente"));
    toolbox::impostaFonteDescrittori(nullptr);
    EXPECT_TRUE(altro.ApriDescrittore("lavmente"));
}

TEST(CampoRecord, ValoriPerTipo) {
    AISRecord r(0);
    ASSERT_TRUE(r.AggiungiCampo("T", 0, 0, 4, 4, 0));
    ASSERT_TRUE(r.AggiungiCampo("I", 1, 4, 2, 4, 0));
    ASSERT_TRUE(r.AggiungiCampo("L", 2, 6, 4, 9, 0));
    ASSERT_TRUE(r.AggiungiCampo("D", 5, 10, 7, 13, 2));
    ASSERT_TRUE(r.AggiungiCampo("M", 7, 17, 7, 13, 2));
    struct Caso {
        const char* campo;
        const char* valore;
        bool accettato;
        const char* letto;  // the value read back (after a refusal: the previous value)
    } casi[] = {
        {"T", "AB", true, "AB"},
        {"T", "ABCDE", false, "AB"},
        {"T", "", true, ""},
        {"I", "32767", true, "32767"},
        {"I", "32768", false, "32767"},
        {"I", " -12 ", true, "-12"},
        {"I", "12a", false, "-12"},
        {"I", "+7", true, "7"},
        {"L", "+-5", false, "0"},  // two signs are no number, as for an amount
        {"I", "+-5", false, "7"},
        {"I", "", true, "0"},
        {"L", "-70000", true, "-70000"},
        {"D", "1234.5", true, "1234.50"},
        {"D", "abc", false, "1234.50"},
        {"M", "-0.01", true, "-0.01"},
        {"D", "", true, "0.00"},
    };
    for (const Caso& c : casi) {
        auto* f = r.Campo(c.campo);
        EXPECT_EQ(f->ImpostaValore(c.valore), c.accettato) << c.campo << " " << c.valore;
        EXPECT_EQ(f->Valore(), c.letto) << c.campo << " " << c.valore;
    }
    EXPECT_TRUE(r.Campo("t")->Vuoto());
    EXPECT_TRUE(r.Campo("D")->Vuoto());
    EXPECT_FALSE(r.Campo("M")->Vuoto());
    EXPECT_EQ(r.Campo("M")->Decimale(), core::Dec::daScalato(-1000));
}

// Whether a field holds its empty form, on images of the record's bytes: a text of blanks or
// NULs, a number whose stored bytes are all zero (a single byte set anywhere is a value).
TEST(CampoRecord, VuotoSuiByteDelCampo) {
    AISRecord r(0);
    ASSERT_TRUE(r.AggiungiCampo("T", 0, 0, 4, 4, 0));
    ASSERT_TRUE(r.AggiungiCampo("I", 1, 4, 2, 4, 0));
    ASSERT_TRUE(r.AggiungiCampo("L", 2, 6, 4, 9, 0));
    ASSERT_TRUE(r.AggiungiCampo("D", 5, 10, 7, 13, 2));
    ASSERT_TRUE(r.AggiungiCampo("K", 6, 17, 4, 9, 0));
    struct Caso {
        const char* campo;
        int offset;  // the byte changed in the empty image
        char byte;
        bool vuoto;
    } casi[] = {
        {"T", 0, '\0', true},     {"T", 3, 'A', false},     {"T", 0, '0', false},
        {"I", 4, '\x01', false},  {"I", 5, '\x01', false},  {"L", 6, '\x80', false},
        {"L", 9, '\x01', false},  {"D", 10, '\xff', false}, {"D", 16, '\x01', false},
        {"K", 20, '\x01', false}, {"D", 0, 'A', true},      {"I", 6, '\x01', true},
    };
    for (const Caso& c : casi) {
        std::string immagine(21, '\0');
        std::memset(immagine.data(), ' ', 4);
        immagine[static_cast<std::size_t>(c.offset)] = c.byte;
        r.ImpostaBuffer(immagine);
        EXPECT_EQ(r.Campo(c.campo)->Vuoto(), c.vuoto) << c.campo << " byte " << c.offset;
    }
    // What the setters store reads back the same way.
    ASSERT_TRUE(r.Campo("D")->ImpostaValore("-0.01"));
    ASSERT_TRUE(r.Campo("I")->ImpostaValore("0"));
    EXPECT_FALSE(r.Campo("D")->Vuoto());
    EXPECT_TRUE(r.Campo("I")->Vuoto());
}

// Fields longer than a machine word, not aligned in the buffer: a single byte that is not the
// empty form, at any place of the field (its head, a whole word, the tail past the last word),
// makes it a value; blanks and NULs mixed leave a text empty, a blank does not leave a number so.
TEST(CampoRecord, VuotoSuCampiLunghi) {
    AISRecord r(0);
    ASSERT_TRUE(r.AggiungiCampo("T", 0, 1, 19, 19, 0));
    ASSERT_TRUE(r.AggiungiCampo("D", 5, 20, 16, 31, 2));
    const auto immagineVuota = [] {
        std::string immagine(36, '\0');
        for (std::size_t i = 1; i < 20; i += 2)
            immagine[i] = ' ';
        return immagine;
    };
    const char bytes[] = {'A', '\x01', '\x80', '\xa0', '\x60', '\xdf'};
    for (int offset = 1; offset < 36; ++offset)
        for (const char b : bytes) {
            std::string immagine = immagineVuota();
            immagine[static_cast<std::size_t>(offset)] = b;
            r.ImpostaBuffer(immagine);
            EXPECT_EQ(r.Campo("T")->Vuoto(), offset >= 20) << "byte " << offset;
            EXPECT_EQ(r.Campo("D")->Vuoto(), offset < 20) << "byte " << offset;
        }
    std::string immagine = immagineVuota();
    r.ImpostaBuffer(immagine);
    EXPECT_TRUE(r.Campo("T")->Vuoto());
    EXPECT_TRUE(r.Campo("D")->Vuoto());
    immagine[35] = ' ';
    r.ImpostaBuffer(immagine);
    EXPECT_FALSE(r.Campo("D")->Vuoto());
    // Every length from one byte: a value at each place, the neighbours outside never counted.
    for (int lunghezza = 1; lunghezza <= 16; ++lunghezza) {
        AISRecord c(0);
        ASSERT_TRUE(c.AggiungiCampo("T", 0, 1, lunghezza, lunghezza, 0));
        ASSERT_TRUE(c.AggiungiCampo("N", 5, 1, lunghezza, 2 * lunghezza - 1, 0));
        std::string fuori(static_cast<std::size_t>(lunghezza) + 2, '\0');
        fuori.front() = fuori.back() = 'X';
        c.ImpostaBuffer(fuori);
        EXPECT_TRUE(c.Campo("T")->Vuoto()) << lunghezza;
        EXPECT_TRUE(c.Campo("N")->Vuoto()) << lunghezza;
        for (int i = 1; i <= lunghezza; ++i) {
            std::string valore = fuori;
            valore[static_cast<std::size_t>(i)] = '\x01';
            c.ImpostaBuffer(valore);
            EXPECT_FALSE(c.Campo("T")->Vuoto()) << lunghezza << " byte " << i;
            EXPECT_FALSE(c.Campo("N")->Vuoto()) << lunghezza << " byte " << i;
        }
    }
}

TEST(CampoRecord, AggiuntaDeiCampi) {
    AISRecord r(4);
    struct Caso {
        const char* nome;
        int tipo, offset, lunghezza;
        bool accettato;
    } casi[] = {
        {"A", 0, 0, 2, true},  {"a", 0, 2, 2, false},  // repeated name, letter case ignored
        {"", 0, 0, 1, false},  {"B", 1, 0, 4, false},  // an integer is two bytes
        {"C", 9, 0, 1, false}, {"D", 0, -1, 1, false},
        {"E", 0, 10, 3, true},  // past the end: the buffer grows, the field is blank
    };
    for (const Caso& c : casi)
        EXPECT_EQ(r.AggiungiCampo(c.nome, c.tipo, c.offset, c.lunghezza, 0, 0), c.accettato)
            << c.nome;
    EXPECT_EQ(r.Lunghezza(), 13);
    EXPECT_EQ(r.Buffer().substr(10), "   ");
    EXPECT_EQ(r.Buffer().substr(4, 6), std::string(6, '\0'));
    EXPECT_EQ(r.Campo(1)->Nome(), "E");
    EXPECT_EQ(r.Campo(2), nullptr);
}

// Fields by name on a catalogued layout and on fields appended later: any letter case finds the
// same field, a name that differs in anything else finds none.
TEST(CampoRecord, RicercaPerNome) {
    AISRecord r(pds::mtele::tracciato);
    ASSERT_TRUE(r.AggiungiCampo("Aggiunto_1", 0, 2000, 4, 4, 0));
    struct Caso {
        const char* nome;
        const char* trovato;  // the field's own name, or null
    } casi[] = {
        {"MTCFDIP", "MTCFDIP"},       {"mtcfdip", "MTCFDIP"},
        {"MtCfDip", "MTCFDIP"},       {"MTCFDI", nullptr},
        {"MTCFDIP ", nullptr},        {"MTCFDIPX", nullptr},
        {"aggiunto_1", "Aggiunto_1"}, {"AGGIUNTO_1", "Aggiunto_1"},
        {"AGGIUNTO-1", nullptr},      {"", nullptr},
    };
    for (const Caso& c : casi) {
        const auto* campo = r.Campo(c.nome);
        if (c.trovato == nullptr) {
            EXPECT_EQ(campo, nullptr) << c.nome;
        } else {
            ASSERT_NE(campo, nullptr) << c.nome;
            EXPECT_EQ(campo->Nome(), c.trovato);
        }
    }
    EXPECT_EQ(r.Campo("mtcfdip")->Offset(), pds::mtele::MTCFDIP.offset);
}

// A name asked for again from the same text finds its field; the same text rewritten with
// another name finds that name's field (or none), from a const record as from another.
TEST(CampoRecord, RicercaConLoStessoTestoRiscritto) {
    AISRecord r(pds::mtele::tracciato);
    ASSERT_TRUE(r.AggiungiCampo("MTAGG", 0, 2000, 4, 4, 0));
    const AISRecord& costante = r;
    char nome[16] = {};
    const char* casi[][2] = {
        {"MTCFDIP", "MTCFDIP"}, {"MTCFDIP", "MTCFDIP"}, {"MTANNO", "MTANNO"},
        {"mtanno", "MTANNO"},   {"MTANNO", "MTANNO"},   {"MTMESE", "MTMESE"},
        {"MTAGG", "MTAGG"},     {"MTMESX", nullptr},    {"MTMESE", "MTMESE"},
    };
    for (const auto& c : casi) {
        std::strncpy(nome, c[0], sizeof nome - 1);
        const std::string_view v(nome, std::strlen(nome));
        const toolbox::RecordField* trovati[] = {r.Campo(v), costante.Campo(v)};
        for (const toolbox::RecordField* campo : trovati) {
            if (c[1] == nullptr) {
                EXPECT_EQ(campo, nullptr) << c[0];
            } else {
                ASSERT_NE(campo, nullptr) << c[0];
                EXPECT_EQ(campo->Nome(), c[1]);
            }
        }
    }
}

TEST(CampoRecord, BufferSostituitoESvuotato) {
    PdsDescrittore pds;
    ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
    auto r = recordOpzioni(pds);
    r->Campo("SELEZIONEVISTA_TIPO")->ImpostaValore("R");
    // An image of the descriptor's 512 bytes only: the run-time fields take their empty form.
    std::string immagine(512, '\0');
    pds::setIntero(immagine.data(), pds::lavmente::TMPMESE, 7);
    r->ImpostaBuffer(immagine);
    EXPECT_EQ(r->Campo("TMPMESE")->Intero(), 7);
    EXPECT_EQ(r->Campo("SELEZIONEVISTA_TIPO")->Valore(), "");
    EXPECT_EQ(r->Buffer().substr(776, 1), " ");
    // A longer image is cut at the record's length.
    r->ImpostaBuffer(std::string(1000, 'Z'));
    EXPECT_EQ(r->Lunghezza(), 787);
    r->Svuota();
    EXPECT_TRUE(r->Campo("TMPMESE")->Vuoto());
    // A catalogued layout empties every occurrence of its repeated fields, not only the first.
    AISRecord teleR(*pds::trovaTracciato("tele_r"));
    teleR.ImpostaBuffer({});
    EXPECT_EQ(teleR.Buffer().substr(112 + 5 * 60, 1), " ");
    EXPECT_EQ(teleR.Buffer().substr(470 + 18 * 3, 3), "   ");
    EXPECT_EQ(r->Campo("TMPINPS")->Testo(), std::string(10, ' '));
}

struct Osservatore : toolbox::ComponenteCampo {
    std::string nome;
    int avvisi = 0;
    explicit Osservatore(std::string n) : nome(std::move(n)) {}
    std::string_view NomeCampo() const override { return nome; }
    void CampoAggiornato() override { ++avvisi; }
};

TEST(CampoRecord, ComponentiCollegati) {
    AISRecord r(0);
    r.AggiungiCampo("A", 0, 0, 2, 2, 0);
    r.AggiungiCampo("B", 1, 2, 2, 4, 0);
    Osservatore a("a"), b("B"), ignoto("X");
    EXPECT_FALSE(r.Attach(ignoto));
    ASSERT_TRUE(r.Attach(a));
    ASSERT_TRUE(r.Attach(b));
    EXPECT_EQ(a.avvisi, 1);  // told of the value at once
    r.Campo("B")->ImpostaIntero(5);
    EXPECT_EQ(a.avvisi, 1);
    EXPECT_EQ(b.avvisi, 2);
    r.Campo("B")->ImpostaValore("x");  // refused: nothing changed, nobody told
    EXPECT_EQ(b.avvisi, 2);
    r.ImpostaBuffer("zz");
    EXPECT_EQ(a.avvisi, 2);
    EXPECT_EQ(b.avvisi, 3);
    r.Detach(a);
    r.Detach(ignoto);
    r.Svuota();
    EXPECT_EQ(a.avvisi, 2);
    EXPECT_EQ(b.avvisi, 4);
}

// An archive of 16-byte records: code (2-byte integer) at 0, text 1..14 at 2.
class ArchivioProva : public ::testing::Test {
  protected:
    void SetUp() override {
        percorso = radice.cartellaDati("/usr/lav/base") + "/prova";
        AISArchivio costruttore;
        costruttore.DefinisciChiave(false, {{0, 1, 2}});
        ASSERT_TRUE(costruttore.Costruisci(percorso, 16, true)) << costruttore.ErroreIsam();
    }
    static std::unique_ptr<AISRecord> record(int lunghezza = 16) {
        auto r = std::make_unique<AISRecord>(lunghezza);
        r->AggiungiCampo("CODICE", 1, 0, 2, 4, 0);
        r->AggiungiCampo("TESTO", 0, 2, 12, 12, 0);
        return r;
    }
    kal::testing::RadiceTemporanea radice;
    std::string percorso;
};

TEST_F(ArchivioProva, ScrittureELetture) {
    AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/base/prova", 3, 2));
    auto pr = record();
    AISRecord& r = *pr;
    r.ImpostaNumeroArchivio(arc.NumeroArchivio());
    struct Passo {
        const char* operazione;
        int codice;
        const char* testo;
        int stato, errore;
        const char* letto;  // TESTO after the operation
    } passi[] = {
        {"save2", 1, "uno", 0, 0, "uno"},
        {"save2", 1, "doppio", 1, isam::EDUPL, "doppio"},
        {"save1", 1, "riscritto", 0, 0, "riscritto"},
        {"save1", 3, "tre", 0, 0, "tre"},
        {"refresh", 1, "", 0, 0, "riscritto"},
        {"refresh", 2, "immutato", 1, isam::ENOREC, "immutato"},
        {"requery", 2, "", 0, 0, "tre"},
        {"movenext", 0, "", 1, isam::ENOCURR, "tre"},
        {"delete", 3, "", 0, 0, ""},
        {"delete", 3, "", 1, isam::ENOREC, ""},
        {"save3", 1, "ultimo", 0, 0, "ultimo"},
        {"save9", 1, "", -1, 0, ""},
    };
    for (const Passo& p : passi) {
        const std::string op = p.operazione;
        if (op != "movenext") {
            r.Campo("CODICE")->ImpostaIntero(p.codice);
            r.Campo("TESTO")->ImpostaValore(p.testo);
        }
        int stato = 0;
        if (op == "save1") stato = r.Save(1);
        if (op == "save2") stato = r.Save(2);
        if (op == "save3") stato = r.Save(3);
        if (op == "save9") stato = r.Save(9);
        if (op == "refresh") stato = r.Refresh();
        if (op == "requery") stato = r.Requery();
        if (op == "movenext") stato = r.MoveNext();
        if (op == "delete") stato = r.Delete();
        EXPECT_EQ(stato, p.stato) << op << " " << p.codice;
        EXPECT_EQ(r.Stato(), p.stato) << op << " " << p.codice;
        if (p.errore != 0) {
            EXPECT_EQ(r.ErroreIsam(), p.errore) << op << " " << p.codice;
        }
        EXPECT_EQ(r.Campo("TESTO")->Valore(), p.letto) << op << " " << p.codice;
    }
    EXPECT_EQ(isam::get_numrecords(arc.NumeroArchivio()), 1);
}

TEST_F(ArchivioProva, RecordTrattenutoDaUnAltroArchivio) {
    AISArchivio primo, secondo;
    ASSERT_TRUE(primo.OpenTable(percorso, 3, 2));
    ASSERT_TRUE(secondo.OpenTable(percorso, 3, 2));
    auto a = record(), b = record();
    a->ImpostaNumeroArchivio(primo.NumeroArchivio());
    b->ImpostaNumeroArchivio(secondo.NumeroArchivio());
    a->Campo("CODICE")->ImpostaIntero(5);
    a->Campo("TESTO")->ImpostaValore("cinque");
    ASSERT_EQ(a->Save(2), 0);
    ASSERT_EQ(a->Refresh(true), 0);  // held by the first archive
    b->Campo("CODICE")->ImpostaIntero(5);
    EXPECT_EQ(b->Refresh(true), -1);
    EXPECT_EQ(b->ErroreIsam(), isam::ELOCKED);
    EXPECT_EQ(b->Campo("TESTO")->Valore(), "");
    primo.Chiudi();
    EXPECT_EQ(b->Refresh(true), 0);
    EXPECT_EQ(b->Campo("TESTO")->Valore(), "cinque");
}

TEST_F(ArchivioProva, RecordDiAltraLunghezza) {
    AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable(percorso, 3, 1));
    // A longer record: the archive receives its first 16 bytes, the rest is emptied on a read.
    auto pl = record(40);
    AISRecord& lungo = *pl;
    lungo.AggiungiCampo("OLTRE", 0, 30, 5, 5, 0);
    lungo.ImpostaNumeroArchivio(arc.NumeroArchivio());
    lungo.Campo("CODICE")->ImpostaIntero(4);
    lungo.Campo("TESTO")->ImpostaValore("quattro");
    lungo.Campo("OLTRE")->ImpostaValore("xx");
    ASSERT_EQ(lungo.Save(1), 0);
    ASSERT_EQ(lungo.Refresh(), 0);
    EXPECT_EQ(lungo.Campo("TESTO")->Valore(), "quattro");
    EXPECT_EQ(lungo.Campo("OLTRE")->Testo(), "     ");
    // A shorter record reads the bytes it has, without writing past its end.
    AISRecord corto(4);
    corto.AggiungiCampo("CODICE", 1, 0, 2, 4, 0);
    corto.ImpostaNumeroArchivio(arc.NumeroArchivio());
    corto.Campo("CODICE")->ImpostaIntero(4);
    ASSERT_EQ(corto.Refresh(), 0);
    EXPECT_EQ(corto.Buffer(), std::string("\x00\x04qu", 4));
}

TEST_F(ArchivioProva, AperturaEChiusura) {
    struct Caso {
        const char* percorso;
        int modo, blocco;
        bool aperto;
        int errore;
    } casi[] = {
        {"/usr/lav/base/prova", 1, 1, true, 0},
        {"/usr/lav/base/prova", 3, 1, true, 0},
        {"/usr/lav/base/manca", 1, 1, false, isam::ENOENT_ARCHIVIO},
        {"/usr/lav/base/prova", 2, 1, false, -1},  // a pair the objects do not know
        {"/usr/lav/base/prova", 1, 7, false, -1},
    };
    for (const Caso& c : casi) {
        AISArchivio arc;
        EXPECT_EQ(arc.OpenTable(c.percorso, c.modo, c.blocco), c.aperto) << c.percorso;
        EXPECT_EQ(arc.AperturaFallita(), !c.aperto);
        EXPECT_EQ(arc.NumeroArchivio() >= 0, c.aperto);
        if (c.errore > 0) {
            EXPECT_EQ(arc.ErroreIsam(), c.errore) << c.percorso;
        } else if (c.errore < 0) {
            EXPECT_NE(arc.ErroreIsam(), 0) << c.percorso;
        }
        arc.Chiudi();
        arc.Chiudi();
        EXPECT_LT(arc.NumeroArchivio(), 0);
    }
    // A record bound to no archive reads nothing.
    EXPECT_EQ(record()->Refresh(), -1);
}

TEST_F(ArchivioProva, CostruzioneConChiaviNonValide) {
    AISArchivio senzaChiavi;
    EXPECT_FALSE(senzaChiavi.Costruisci(percorso + "2", 16, true));
    AISArchivio troppeParti;
    troppeParti.DefinisciChiave(false, std::vector<toolbox::ParteChiaveArchivio>(11, {0, 0, 1}));
    EXPECT_FALSE(troppeParti.Costruisci(percorso + "2", 16, true));
    AISArchivio esistente;
    esistente.DefinisciChiave(false, {{0, 1, 2}});
    EXPECT_FALSE(esistente.Costruisci(percorso, 16, false));
}

}  // namespace
