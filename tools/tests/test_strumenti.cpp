#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/base/codici_fiscali.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/conta_avvisi.hpp"
#include "tools/generatore/azienda.hpp"
#include "tools/tests/archivi_letti.hpp"

namespace {

using namespace kal;

using prova_strumenti::leggiTutti;

TEST(ContaAvvisi, SoloLePrimeRigheNumerate) {
    const struct {
        const char* report;
        int avvisi;
    } casi[] = {
        {"", 0},
        {"\n\nAZIENDA : 0001  ALFA SRL\n", 0},
        {"\n\nAZIENDA : 0001  ALFA SRL\n   1    :  Dipendente 0002 senza busta\n", 1},
        // A warning of two lines, a second company, a warning whose text starts with a number.
        {"   1    :  Posizione 1\n        :  matricola assente\n\n\nAZIENDA : 0002  BETA\n"
         "   2    :  12 giorni non retribuiti\n",
         2},
        {"  10    :  ultimo avviso senza a capo", 1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(strumenti::contaAvvisi(c.report), c.avvisi) << c.report;
}

// Each payslip's companions carry its key, so that the monthly computation finds them with it;
// the unified registry's record holds the company's key, tax code and name, blank beyond them.
TEST(GeneratoreAzienda, BusteConCompagneEAnagraficaUnica) {
    kal::testing::RadiceTemporanea radice;
    generatore::Azienda a;
    a.dipendenti = {{{1, "COGNOME1", "NOME", generatore::codiceFiscaleLavoratore(1)}, 3},
                    {{2, "COGNOME2", "NOME", generatore::codiceFiscaleLavoratore(2)}, 2}};
    ASSERT_EQ(generatore::creaAzienda(a), 0);

    const auto buste = leggiTutti("/usr/pag/0001/buste", pds::buste::tracciato);
    const auto cbuste = leggiTutti("/usr/pag/0001/cbuste", pds::cbuste::tracciato);
    const auto abuste = leggiTutti("/usr/pag/0001/abuste", pds::abuste::tracciato);
    const auto sbuste = leggiTutti("/usr/pag/0001/sbuste", pds::sbuste::tracciato);
    ASSERT_EQ(buste.size(), 2u);
    ASSERT_EQ(cbuste.size(), 2u);
    ASSERT_EQ(abuste.size(), 4u);
    ASSERT_EQ(sbuste.size(), 2u);
    for (std::size_t i = 0; i < buste.size(); ++i) {
        namespace b = pds::buste;
        const pds::Record& busta = buste[i];
        const long dipendente = busta.intero(b::BU_DIPENDENTE);
        const long mese = dipendente == 1 ? 3 : 2;
        EXPECT_EQ(busta.intero(b::BU_ANNO), 2024);
        EXPECT_EQ(busta.intero(b::BU_MESE), mese);
        EXPECT_EQ(busta.testo(b::BU_GENERE), "B");
        EXPECT_EQ(cbuste[i].testo(pds::cbuste::CB_TIPO), "C");
        EXPECT_EQ(cbuste[i].intero(pds::cbuste::CB_DIPENDENTE), dipendente);
        EXPECT_EQ(cbuste[i].intero(pds::cbuste::CB_MESE), mese);
        EXPECT_EQ(sbuste[i].intero(pds::sbuste::SB_DIPENDENTE), dipendente);
        EXPECT_EQ(sbuste[i].intero(pds::sbuste::SB_MESE), mese);
    }
    for (const pds::Record& r : abuste) {
        EXPECT_TRUE(r.testo(pds::abuste::AB_TIPO) == "D" || r.testo(pds::abuste::AB_TIPO) == "E");
        EXPECT_EQ(r.intero(pds::abuste::AB_MESE),
                  r.intero(pds::abuste::AB_DIPENDENTE) == 1 ? 3 : 2);
    }

    const auto unica = leggiTutti("/usr/base/unica", pds::unica::tracciato);
    ASSERT_EQ(unica.size(), 1u);
    namespace u = pds::unica;
    EXPECT_EQ(unica[0].testo(u::AUTR), "A");
    EXPECT_EQ(unica[0].intero(u::AUCODNO), 1);
    EXPECT_EQ(unica[0].testoSenzaSpazi(u::AUCODFI), "01234567897");
    EXPECT_EQ(unica[0].testoSenzaSpazi(u::AUCOGNO), a.ragioneSociale);
    EXPECT_EQ(unica[0].immagine().find_first_not_of(' ', u::AUCOGNO.fine()), std::string::npos);
}

// Every tax code and VAT number a generated company of 60 workers holds passes its check character,
// and no two workers share a code: the company's in the unified registry and as the sender of its
// file, the workers' in the payroll, in the labour area's registry and on its cards.
TEST(GeneratoreAzienda, CodiciFiscaliConCarattereDiControllo) {
    kal::testing::RadiceTemporanea radice;
    generatore::Azienda a;
    a.codiceFiscale = generatore::partitaIvaAzienda(7);
    for (int n = 1; n <= 60; ++n) {
        const generatore::Persona p{n, "COGNOME" + std::to_string(n), "NOME",
                                    generatore::codiceFiscaleLavoratore(n)};
        if (n <= 55)
            a.dipendenti.push_back({p, 3});
        else
            a.registro.push_back(p);
        a.schede.push_back(p);
    }
    a.responsabileInvio = a.schede[0].codiceFiscale;
    ASSERT_EQ(generatore::creaAzienda(a), 0);

    const struct {
        const char* logico;
        const pds::Tracciato& tracciato;
        const pds::Campo& campo;
        std::size_t record;
    } campi[] = {
        {"/usr/base/unica", pds::unica::tracciato, pds::unica::AUCODFI, 1},
        {"/usr/lav/base/ced", pds::ced::tracciato, pds::ced::CDCF_PI, 1},
        {"/usr/lav/base/ced", pds::ced::tracciato, pds::ced::CDCF_PI_SH, 1},
        {"/usr/lav/base/ced", pds::ced::tracciato, pds::ced::CDCFRESPTRAS, 1},
        {"/usr/pag/0001/dip", pds::dip::tracciato, pds::dip::DIP_CODICE_LAVORATORE, 55},
        {"/usr/lav/0001/lavdip", pds::lavdip::tracciato, pds::lavdip::LV_CODICE_LAVORATORE, 5},
        {"/usr/lav/0001/dip", pds::lavdip::tracciato, pds::lavdip::LV_CODICE_LAVORATORE, 60},
    };
    std::set<std::string> lavoratori;
    for (const auto& c : campi) {
        const auto record = leggiTutti(c.logico, c.tracciato);
        EXPECT_EQ(record.size(), c.record) << c.logico;
        for (const pds::Record& r : record) {
            const std::string codice(r.testoSenzaSpazi(c.campo));
            EXPECT_TRUE(base::codiceFiscaleValido(codice)) << c.logico << " " << codice;
            if (&c.campo == &pds::dip::DIP_CODICE_LAVORATORE) lavoratori.insert(codice);
        }
    }
    EXPECT_EQ(lavoratori.size(), 55u);
    EXPECT_TRUE(base::partitaIvaValida(a.codiceFiscale));
}

// A company holding a tax code that fails its check is refused before any archive is written, and
// the message names whose code it is.
TEST(GeneratoreAzienda, CodiceFiscaleErratoRifiutato) {
    const generatore::Persona rossi{1, "ROSSI", "MARIO", "RSSMRA80A01H501U"};
    const generatore::Persona errato{7, "VERDI", "LUCA", "VRDLCU75C03H501X"};
    const std::string difetto =
        ": valore non valido \"VRDLCU75C03H501X\" (carattere di controllo errato: atteso U)";
    const struct {
        const char* descrizione;
        void (*guasta)(generatore::Azienda&, const generatore::Persona&);
        std::string atteso;
    } casi[] = {
        {"azienda",
         [](generatore::Azienda& a, const generatore::Persona&) {
             a.codiceFiscale = "01234567890";
         },
         "codice fiscale dell'azienda: valore non valido \"01234567890\" (cifra di controllo "
         "errata: attesa 7)"},
        {"responsabile",
         [](generatore::Azienda& a, const generatore::Persona&) {
             a.responsabileInvio = "rssmra80a01h501u";
         },
         "codice fiscale del responsabile dell'invio: valore non valido \"rssmra80a01h501u\" "
         "(contiene lettere minuscole)"},
        {"dipendente",
         [](generatore::Azienda& a, const generatore::Persona& p) {
             a.dipendenti.push_back({p, 3});
         },
         "codice fiscale del dipendente 7 VERDI" + difetto},
        {"registro",
         [](generatore::Azienda& a, const generatore::Persona& p) { a.registro.push_back(p); },
         "codice fiscale del lavoratore 7 VERDI" + difetto},
        {"collaboratore",
         [](generatore::Azienda& a, const generatore::Persona& p) {
             a.collaboratori.push_back({p});
         },
         "codice fiscale del collaboratore 7 VERDI" + difetto},
        {"percipiente",
         [](generatore::Azienda& a, const generatore::Persona& p) {
             a.percipienti.push_back({p, core::Dec::daIntero(1000)});
         },
         "codice fiscale del percipiente 7 VERDI" + difetto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        kal::testing::RadiceTemporanea radice;
        generatore::Azienda a;
        a.dipendenti = {{rossi, 3}};
        a.schede = {rossi};
        EXPECT_EQ(generatore::codiceFiscaleErrato(a), "");
        c.guasta(a, errato);
        EXPECT_EQ(generatore::codiceFiscaleErrato(a), c.atteso);
        EXPECT_NE(generatore::creaAzienda(a), 0);
        std::error_code e;
        EXPECT_FALSE(std::filesystem::exists(env::percorsoReale("/usr/pag/0001/dip.dat"), e));
        EXPECT_FALSE(std::filesystem::exists(env::percorsoReale("/usr/lav/base/ced.dat"), e));
    }
    // The same company with right codes is written.
    kal::testing::RadiceTemporanea radice;
    generatore::Azienda a;
    a.dipendenti = {{rossi, 3}};
    a.schede = {rossi};
    ASSERT_EQ(generatore::creaAzienda(a), 0);
    std::error_code e;
    EXPECT_TRUE(std::filesystem::exists(env::percorsoReale("/usr/pag/0001/dip.dat"), e));
    EXPECT_TRUE(std::filesystem::exists(env::percorsoReale("/usr/lav/base/ced.dat"), e));
}

// The generated codes stay distinct over the benchmarks' largest companies.
TEST(GeneratoreAzienda, CodiciDistintiPerOgniLavoratore) {
    std::set<std::string> codici;
    for (int n = 0; n < 13440; ++n) {
        const std::string codice = generatore::codiceFiscaleLavoratore(n);
        ASSERT_TRUE(base::codiceFiscaleValido(codice)) << n << " " << codice;
        codici.insert(codice);
    }
    EXPECT_EQ(codici.size(), 13440u);
    std::set<std::string> partite;
    for (int n = 0; n < 1000; ++n) {
        const std::string codice = generatore::partitaIvaAzienda(n);
        ASSERT_TRUE(base::partitaIvaValida(codice)) << n << " " << codice;
        partite.insert(codice);
    }
    EXPECT_EQ(partite.size(), 1000u);
}

}  // namespace
