// The customisations of the causals: the field codings and row accessors, the archive and item
// key, the look-up of a company's or a model's customisation, the deletion and the account search
// over one company, the row insertions and deletions and the emptiness tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/personalizzazioni_causali.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

std::string memorizzato(cUniBusPERSCAUB& p, const std::string& campo) {
    return p.Record()->Campo(campo)->Valore();
}

core::Dec percentuale(const char* testo) {
    return *core::Dec::daTesto(testo);
}

TEST(PersonalizzazioniCausali, CodificheDeiCampi) {
    cUniBusPERSCAUB p;
    p.SetDefault(true);
    EXPECT_EQ(p.FldTipoAttivita(), 0);  // blank
    // Activity: stored as its text, any other number as an empty text.
    const struct {
        int32_t scritto;
        const char* memorizzato;
        int32_t letto;
    } attivita[] = {{1, "1", 1}, {3, "3", 3}, {0, "", 0}, {4, "", 0}};
    for (const auto& a : attivita) {
        p.ImpostaFldTipoAttivita(a.scritto);
        EXPECT_EQ(memorizzato(p, "PCAUTIPOATT"), a.memorizzato) << a.scritto;
        EXPECT_EQ(p.FldTipoAttivita(), a.letto) << a.scritto;
    }
    EXPECT_EQ(cUniBusPERSCAUB::TipoAttivitaImpresa(), "1");
    EXPECT_EQ(cUniBusPERSCAUB::TipoAttivitaProfessionista(), "2");
    // The flags: true only on their own character.
    p.ImpostaFldPersonalizzaDescrizione(true);
    EXPECT_EQ(memorizzato(p, "PCAUPERSDESC"), "X");
    p.Record()->Campo("PCAUPERSDESC")->ImpostaValore("x");
    EXPECT_FALSE(p.FldPersonalizzaDescrizione());
    p.ImpostaFldPersonalizzazioneBlindata(true);
    EXPECT_EQ(memorizzato(p, "PCAUBLINDATA"), "B");
    p.ImpostaFldPersonalizzazioneBlindata(false);
    EXPECT_FALSE(p.FldPersonalizzazioneBlindata());
    // An account's levels: 1 group, 2 account, 4 sub-account; any other level reads 0 and
    // writes nothing.
    const struct {
        int livello;
        const char* campo;
    } livelli[] = {{1, "PCAUGRDA5"}, {2, "PCAUCODA5"}, {4, "PCAUSODA5"}};
    for (const auto& l : livelli) {
        p.ImpostaFldPersContiDare(5, l.livello, 40 + l.livello);
        EXPECT_EQ(memorizzato(p, l.campo), std::to_string(40 + l.livello)) << l.campo;
        EXPECT_EQ(p.FldPersContiDare(5, l.livello), 40 + l.livello);
    }
    const std::string prima = p.Record()->Buffer();
    p.ImpostaFldPersContiDare(5, 3, 99);
    EXPECT_EQ(p.Record()->Buffer(), prima);
    EXPECT_EQ(p.FldPersContiDare(5, 3), 0);
    // Row 30 is the last; row 31 names no field.
    p.ImpostaFldPersAliquota(30, 22);
    EXPECT_EQ(memorizzato(p, "PCAUALIQ30"), "22");
    EXPECT_ANY_THROW(p.FldPersAliquota(31));
    p.ImpostaFldPersPercentualeInded(2, percentuale("60"));
    EXPECT_EQ(p.FldPersPercentualeInded(2), percentuale("60"));
}

TEST(PersonalizzazioniCausali, ArchivioEChiaveItem) {
    testing::RadiceTemporanea radice;
    cUniBusPERSCAUB p;
    EXPECT_EQ(p.GetNomeArchivio(), "PerscauB");
    EXPECT_EQ(p.GetPathArchivio(), radice.dati() + "/Cont/Base/PerscauB");
    EXPECT_EQ(p.GetPathArchivio(true), radice.dati() + "/Cont/Base/Idx/PerscauB");
    p.ImpostaGestioneBlindata(false);
    EXPECT_EQ(p.GetNomeArchivio(), "Perscau");
    p.ImpostaPathArchivio("/altrove/pers");
    EXPECT_EQ(p.GetPathArchivio(), "/altrove/pers");
    EXPECT_EQ(p.GetItemKey("B", "1", 12, 3), "K|B|1|12|3");
    EXPECT_EQ(p.GetItemKey("A", "", 7, 2), "K|A||7|2");
    p.SetKey0("B", 2, 15, 4);
    EXPECT_EQ(p.GetItemKey(), "K|B|2|15|4");
    // The outcome of a check is read from the messages only.
    EXPECT_EQ(p.IsValid(1), 0);
}

// The customisations of company 3 (causals 12 and 15 for the business, 15 without a customised
// description, and 12 for the professional activity), of company 4 (causal 12) and of model 5
// (causals 12 and 15), and the causals 12 and 15.
class ArchivioPersonalizzazioni : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaArchivioCausali(radice.dati());
        cUniBusCAUSAB c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        prova::salvaCausale(c, 12, "FATTURA DI VENDITA", 1);
        prova::salvaCausale(c, 15, "FATTURA DI ACQUISTO", 16);
        c.CloseArchivio();
        prova::creaArchivioPersonalizzazioni(radice.dati());
        cUniBusPERSCAUB p;
        ASSERT_GE(p.OpenArchivio(3, 2, 0), 0);
        salva(p, "B", 1, 12, 3, "VENDITA DITTA 3", [](cUniBusPERSCAUB& r) {
            r.ImpostaFldPersContiDare(1, 1, 10);
            r.ImpostaFldPersContiDare(1, 2, 1);
            r.ImpostaFldPersContiAvere(1, 1, 58);
        });
        salva(p, "B", 1, 15, 3, "", [](cUniBusPERSCAUB& r) {
            r.ImpostaFldPersContiIVA(3, 1, 10);
            r.ImpostaFldPersContiIVA(3, 2, 7);
        });
        salva(p, "B", 2, 12, 3, "PARCELLA DITTA 3",
              [](cUniBusPERSCAUB& r) { r.ImpostaFldPersContiAvere(2, 1, 20); });
        salva(p, "B", 1, 12, 4, "VENDITA DITTA 4", [](cUniBusPERSCAUB&) {});
        salva(p, "A", 1, 12, 5, "VENDITA MODELLO 5", [](cUniBusPERSCAUB&) {});
        salva(p, "A", 1, 15, 5, "ACQUISTO MODELLO 5", [](cUniBusPERSCAUB&) {});
        p.CloseArchivio();
    }

    template <typename Righe>
    static void salva(cUniBusPERSCAUB& p, const char* tipo, int32_t attivita, int32_t causale,
                      int32_t codice, const char* descrizione, Righe righe) {
        p.SetDefault(true);
        p.SetKey0(tipo, attivita, causale, codice);
        p.ImpostaFldPersonalizzaDescrizione(*descrizione != '\0');
        p.ImpostaFldDescrizione(descrizione);
        righe(p);
        ASSERT_EQ(p.Save(2), 0);
    }

    // The causal codes and activities of the customisations of a company left in the archive.
    std::vector<std::string> rimaste(int32_t azienda) {
        cUniBusPERSCAUB p;
        std::string lista;
        p.ExistConto(0, 0, 0, &lista, 0, azienda);
        std::vector<std::string> codici;
        for (auto& item : *p.Items()) {
            p.ImpostaItem(item);
            codici.push_back(std::to_string(p.FldCodiceCausale()) + "/" +
                             std::to_string(p.FldTipoAttivita()));
        }
        return codici;
    }

    testing::RadiceTemporanea radice;
};

TEST_F(ArchivioPersonalizzazioni, LetturaDellaDittaODelModello) {
    const struct {
        int32_t attivita, causale, modello, azienda;
        int esito;
        const char* descrizione;
    } casi[] = {
        {1, 12, 0, 0, 1, ""},                   // neither code: nothing read
        {1, 12, 0, 3, 0, "VENDITA DITTA 3"},    // the company's own
        {2, 12, 0, 3, 0, "PARCELLA DITTA 3"},   // the professional activity's
        {1, 12, 5, 3, 0, "VENDITA MODELLO 5"},  // the model's: the company plays no part
        {1, 12, 5, 0, 0, "VENDITA MODELLO 5"},
        {2, 15, 5, 0, 1, ""},  // the model has none for 15 as professional
        {2, 15, 0, 3, 1, ""},
    };
    cUniBusPERSCAUB p;
    for (const auto& c : casi) {
        p.SetDefault(true);
        EXPECT_EQ(p.ReadPersonalizzazione(c.attivita, c.causale, c.modello, c.azienda), c.esito)
            << c.causale << " " << c.modello << " " << c.azienda;
        if (c.esito == 0) {
            EXPECT_EQ(p.FldDescrizione(), c.descrizione);
        }
        EXPECT_TRUE(p.Archivio()->Handle() < 0);  // closed again
    }
    // On an archive the caller opened with key 1, the read goes through key 0 and leaves key 1.
    ASSERT_GE(p.OpenArchivio(1, 1, 1), 0);
    EXPECT_EQ(p.ReadPersonalizzazione(1, 12, 0, 4), 0);
    EXPECT_EQ(p.FldDescrizione(), "VENDITA DITTA 4");
    EXPECT_EQ(p.Archivio()->IndexKey(), 1);
    p.CloseArchivio();
    EXPECT_EQ(p.Error()->ErrorCount(), 0);
}

TEST_F(ArchivioPersonalizzazioni, CancellazioneDiUnaDitta) {
    cUniBusPERSCAUB p;
    EXPECT_EQ(p.DeletePersonalizzazioni(0, 0), 1);
    // One activity only, then the rest; the other company and the model keep theirs.
    EXPECT_EQ(p.DeletePersonalizzazioni(0, 3, 2), 1);
    EXPECT_EQ(rimaste(3), (std::vector<std::string>{"12/1", "15/1"}));
    EXPECT_EQ(p.DeletePersonalizzazioni(0, 3), 1);
    EXPECT_TRUE(rimaste(3).empty());
    EXPECT_EQ(rimaste(4), std::vector<std::string>{"12/1"});
    EXPECT_EQ(p.ReadPersonalizzazione(1, 12, 5), 0);
    // Nothing left in the range: still 1.
    EXPECT_EQ(p.DeletePersonalizzazioni(0, 3), 1);
    EXPECT_EQ(p.Error()->ErrorCount(), 0);
}

TEST_F(ArchivioPersonalizzazioni, ContoNellePersonalizzazioni) {
    const struct {
        int32_t gruppo, conto, sottoconto;
        int32_t attivita;
        int esito;
        const char* lista;
    } casi[] = {
        // Every customisation of the company, with the causal's own description.
        {0, 0, 0, 0, 0,
         "\r\n    12 - FATTURA DI VENDITA (Impresa)\r\n    15 - FATTURA DI ACQUISTO (Impresa)"
         "\r\n    12 - FATTURA DI VENDITA (Professionista)"},
        // Group 10 in a debit row of 12 and in a VAT row of 15.
        {10, 0, 0, 0, 0,
         "\r\n    12 - FATTURA DI VENDITA (Impresa)\r\n    15 - FATTURA DI ACQUISTO (Impresa)"},
        {10, 7, 0, 0, 0, "\r\n    15 - FATTURA DI ACQUISTO (Impresa)"},
        {58, 0, 0, 0, 0, "\r\n    12 - FATTURA DI VENDITA (Impresa)"},  // a credit row
        {20, 0, 0, 2, 0, "\r\n    12 - FATTURA DI VENDITA (Professionista)"},
        {20, 0, 0, 1, 1, ""},
        {99, 0, 0, 0, 1, ""},
    };
    cUniBusPERSCAUB p;
    for (const auto& c : casi) {
        std::string lista = "prima";
        EXPECT_EQ(p.ExistConto(c.gruppo, c.conto, c.sottoconto, &lista, 0, 3, c.attivita), c.esito)
            << c.gruppo << "." << c.conto;
        EXPECT_EQ(lista, c.lista) << c.gruppo << "." << c.conto;
    }
    EXPECT_EQ(p.ExistConto(0, 0, 0, nullptr, 0, 0), 1);  // nothing asked
    EXPECT_EQ(p.Error()->ErrorCount(), 0);
}

TEST_F(ArchivioPersonalizzazioni, DescrizionePersonalizzataDellaCausale) {
    cUniBusCAUSAB c;
    ASSERT_EQ(c.ReadCausale(15), 0);
    // No activity: nothing read.
    EXPECT_EQ(c.GetDescrizionePersonalizzata(0, 0, 5, 3), "");
    EXPECT_EQ(c.FldDescrizione(), "FATTURA DI ACQUISTO");
    // The company's customisation of 15 does not customise the description: the model's does,
    // and it replaces the record's description unless asked not to.
    EXPECT_EQ(c.GetDescrizionePersonalizzata(1, 0, 5, 3, false), "ACQUISTO MODELLO 5");
    EXPECT_EQ(c.FldDescrizione(), "FATTURA DI ACQUISTO");
    EXPECT_EQ(c.GetDescrizionePersonalizzata(1, 0, 5, 3), "ACQUISTO MODELLO 5");
    EXPECT_EQ(c.FldDescrizione(), "ACQUISTO MODELLO 5");
    // The object's own activity, company and reference company stand for the arguments left out.
    c.ImpostaTipoAttivita(1);
    c.ImpostaCodiceAzienda(3);
    c.ImpostaCodiceAziendaRif(5);
    EXPECT_EQ(c.GetDescrizionePersonalizzata(0, 12), "VENDITA DITTA 3");
    c.ImpostaCodiceAzienda(4);
    EXPECT_EQ(c.GetDescrizionePersonalizzata(2, 12), "");
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST(PersonalizzazioniCausali, RigheInseriteEEliminate) {
    cUniBusPERSCAUB p;
    p.SetDefault(true);
    for (int riga = 1; riga <= cUniBusPERSCAUB::MaxRow(); ++riga) {
        p.ImpostaFldPersContiDare(riga, cUniBusPERSCAUB::LIVELLO_GRUPPO, riga);
        p.ImpostaFldPersContiAvere(riga, cUniBusPERSCAUB::LIVELLO_SOTTOCONTO, 100 + riga);
    }
    const auto dare = [&p](int riga) {
        return p.FldPersContiDare(riga, cUniBusPERSCAUB::LIVELLO_GRUPPO);
    };
    // Inserting at row 1 moves every row down and loses row 30.
    EXPECT_TRUE(p.InserisciRigaCONTABILE(1));
    EXPECT_EQ(dare(1), 0);
    EXPECT_EQ(dare(2), 1);
    EXPECT_EQ(dare(30), 29);
    EXPECT_EQ(p.FldPersContiAvere(30, cUniBusPERSCAUB::LIVELLO_SOTTOCONTO), 129);
    // Deleting row 1 brings them back; row 30 is cleared.
    EXPECT_TRUE(p.EliminaRigaCONTABILE(1));
    EXPECT_EQ(dare(1), 1);
    EXPECT_EQ(dare(29), 29);
    EXPECT_EQ(dare(30), 0);
    // Without compacting only the row is cleared; row 30 compacted clears itself.
    EXPECT_TRUE(p.EliminaRigaCONTABILE(5, false));
    EXPECT_EQ(dare(5), 0);
    EXPECT_EQ(dare(6), 6);
    p.ImpostaFldPersContiDare(30, cUniBusPERSCAUB::LIVELLO_GRUPPO, 30);
    EXPECT_TRUE(p.EliminaRigaCONTABILE(30));
    EXPECT_EQ(dare(30), 0);
    EXPECT_EQ(dare(29), 29);
    // A VAT row keeps its parent row's value as it moves; the accounting rows stay.
    p.ImpostaFldPersAliquota(5, 22);
    p.ImpostaFldPersTipo(5, "I");
    p.ImpostaFldPersPercentualeInded(5, percentuale("40"));
    p.ImpostaFldPersRigaPadre(5, 4);
    EXPECT_TRUE(p.InserisciRigaIVA(2));
    EXPECT_EQ(p.FldPersAliquota(6), 22);
    EXPECT_EQ(p.FldPersTipo(6), "I");
    EXPECT_EQ(p.FldPersPercentualeInded(6), percentuale("40"));
    EXPECT_EQ(p.FldPersRigaPadre(6), 4);
    EXPECT_EQ(p.FldPersAliquota(5), 0);
    EXPECT_EQ(dare(6), 6);
    // A row outside the record is refused before anything moves.
    const std::string prima = p.Record()->Buffer();
    EXPECT_FALSE(p.InserisciRigaIVA(31));
    EXPECT_FALSE(p.EliminaRigaCONTABILE(0));
    EXPECT_EQ(p.Record()->Buffer(), prima);
    EXPECT_EQ(p.Error()->ErrorCount(), 2);
}

TEST(PersonalizzazioniCausali, PersonalizzazioneVuota) {
    cUniBusPERSCAUB p;
    p.SetDefault(true);
    p.SetKey0("B", 1, 12, 3);
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_TRUE(p.IsEmptyRigheCONTABILI());
    EXPECT_TRUE(p.IsEmptyRigheIVA());
    const std::string soloChiave = p.Record()->Buffer();
    // The parent row alone leaves a VAT row empty; a kind or a percentage does not.
    p.ImpostaFldPersRigaPadre(3, 2);
    EXPECT_TRUE(p.IsEmptyRigheIVA());
    EXPECT_FALSE(p.IsEmpty());
    p.ImpostaFldPersPercentualeInded(3, percentuale("50"));
    EXPECT_FALSE(p.IsEmptyRigheIVA());
    // A buffer given is tested in place of the record, which keeps its own.
    EXPECT_TRUE(p.IsEmptyRigheIVA(soloChiave));
    EXPECT_EQ(p.FldPersPercentualeInded(3), percentuale("50"));
    p.ImpostaFldPersContiAvere(30, cUniBusPERSCAUB::LIVELLO_CONTO, 4);
    EXPECT_FALSE(p.IsEmptyRigheCONTABILI());
    p.Record()->ImpostaBuffer(soloChiave);
    p.ImpostaFldDescrizione("VENDITE");
    EXPECT_FALSE(p.IsEmpty());
    EXPECT_TRUE(p.IsEmpty(soloChiave));
}

}  // namespace
}  // namespace kal::archivi
