// The collaborator front on the sample installation: a payslip computed without being saved
// leaves every archive of the company as it was, though its computation takes the earlier
// payslip of the month into its tax; saved, it writes what its computation found. A fee, or any
// amount of the payslip, its field cannot hold stops the payslip with the field named, and
// nothing is stored.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/busta_collaboratore/busta_collaboratore.hpp"
#include "apps/calcolo_mensile/installazione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using core::Dec;
namespace sb = pds::sub_buste;

// Every record of the company's collaborators' and labour folders, archive by archive.
using Archivi = std::map<std::string, std::vector<std::string>>;

Archivi archiviAzienda() {
    Archivi a;
    for (const char* cartella : {"/usr/sub/0001", "/usr/lav/0001"})
        for (const auto& f : std::filesystem::directory_iterator(env::percorsoReale(cartella)))
            if (f.path().extension() == ".dat") {
                const std::string nome = std::string(cartella) + "/" + f.path().stem().string();
                a[nome] = kal::testing::recordArchivio(nome);
            }
    return a;
}

// The archives whose records differ; an archive missing on one side holds none there (the year's
// calculation log is created empty by the first computation of the year, saved or not).
std::string diversi(const Archivi& a, const Archivi& b) {
    const std::vector<std::string> nessuno;
    const auto righe = [&](const Archivi& m, const std::string& nome) -> const auto& {
        const auto t = m.find(nome);
        return t == m.end() ? nessuno : t->second;
    };
    std::string elenco;
    for (const Archivi* m : {&a, &b})
        for (const auto& [nome, r] : *m)
            if (righe(a, nome) != righe(b, nome) && (m == &a || !a.count(nome)))
                elenco += nome + " ";
    return elenco;
}

struct Esito {
    int codice = 0;
    std::string uscita;
};

// The March 2024 payslip of collaborator 1 (the company's director) with `compenso`.
Esito calcola(const char* compenso, bool registra) {
    app::RichiestaBustaCollaboratore r;
    r.ditta = 1;
    r.collaboratore = 1;
    r.anno = 2024;
    r.mese = 3;
    r.compenso = *Dec::daTesto(compenso);
    r.registra = registra;
    std::FILE* f = std::tmpfile();
    Esito e;
    e.codice = app::calcolaBustaCollaboratore(r, f);
    std::rewind(f);
    char riga[512];
    while (std::fgets(riga, sizeof riga, f) != nullptr)
        e.uscita += riga;
    std::fclose(f);
    return e;
}

// The collaborator's March payslips as stored, in key order.
std::vector<std::string> busteDiMarzo() {
    std::vector<std::string> v;
    for (const std::string& r : kal::testing::recordArchivio("/usr/sub/0001/buste"))
        if (pds::lettera(r, sb::SB_TIPO) == 'B' && pds::intero(r, sb::SB_ANNO) == 2024 &&
            pds::intero(r, sb::SB_COLLABORATORE) == 1 && pds::intero(r, sb::SB_MESE) == 3)
            v.push_back(r);
    return v;
}

class FrontBustaCollaboratore : public ::testing::Test {
  protected:
    // The sample installation as `make run` starts it, its payslips left to the engines.
    void SetUp() override {
        const std::string cartella = radice_.cartella() + "/campione";
        const std::string comando = std::string("'") + KAL_DATI_ESEMPIO + "' --radice '" +
                                    cartella + "' --senza-buste-calcolate > /dev/null 2>&1";
        ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
        std::string errore;
        ASSERT_TRUE(app::apriInstallazione(cartella, errore)) << errore;
    }

    kal::testing::RadiceTemporanea radice_;
};

// The director's first March payslip, fee 2,500.00, saved; a second one of the month computed
// without a save. The second is taxed on the month's whole taxable: its own 2,500.00 less the
// INPS withholding (2,500.00 x 33.72 % = 843.00, one third hers: 281.00) is 2,219.00, and the
// first payslip's 2,219.00 is taken in: 4,438.00. Taking it in marks the first payslip, and the
// computation logs its steps, yet nothing of either reaches the archives: every record of the
// company's folders is as before. Saved, the first payslip carries the marks.
TEST_F(FrontBustaCollaboratore, BustaNonRegistrataNonCambiaGliArchivi) {
    const Esito prima = calcola("2500", true);
    ASSERT_EQ(prima.codice, 0) << prima.uscita;
    ASSERT_NE(prima.uscita.find("  busta registrata\n"), std::string::npos) << prima.uscita;
    // The payslip names its collaborator and his company, as the masters hold them.
    EXPECT_NE(prima.uscita.find("  Collaboratore VERDI ANNA della ditta 0001 TECNOPROGETTI "
                                "TIBURTINA SRL\n"),
              std::string::npos)
        << prima.uscita;
    const Archivi registrati = archiviAzienda();

    const Esito seconda = calcola("2500", false);
    ASSERT_EQ(seconda.codice, 0) << seconda.uscita;
    EXPECT_NE(seconda.uscita.find("Imponibile fiscale 4438.00 "), std::string::npos)
        << seconda.uscita;
    EXPECT_NE(seconda.uscita.find("Ritenute Inps 281.00 "), std::string::npos) << seconda.uscita;
    EXPECT_EQ(diversi(registrati, archiviAzienda()), "");

    // The same computed again and saved: the first payslip is now the second's.
    const Esito salvata = calcola("2500", true);
    ASSERT_EQ(salvata.codice, 0) << salvata.uscita;
    const std::vector<std::string> buste = busteDiMarzo();
    ASSERT_EQ(buste.size(), 2u);
    EXPECT_EQ(pds::lettera(buste[0], sb::SB_PRESA_IN_BUSTA_SUCCESSIVA), 'S');
    EXPECT_EQ(pds::lettera(buste[0], sb::SB_108), 'S');
    EXPECT_EQ(pds::dec(buste[1], sb::SB_IMPONIBILE_FISCALE), *Dec::daTesto("4438"));
}

// A fee of 400,000,000,000.00 does not fit the payslip's 7-byte fee field (at most
// 2^55 - 1 hundred-thousandths, 360,287,970,189.63967): the payslip is not computed, the field is
// named, nothing is stored. A fee of 10,000,000,000.00 fits, but the payslip also keeps its net
// in lire (the euro net x 1,936.27), which beyond 360,287,970,189 lire (a net of about
// 186,073,207 euro) its field cannot hold: that payslip is stopped too, with that field named,
// and its save stores nothing. Its figures: the INPS base stops at the 2024 ceiling of
// 119,650.00 (x 33.72 % = 40,345.98, hers a third: 13,448.66); the taxable 9,999,986,551.34
// bears by the monthly brackets 2,333.33 x 23 % = 536.6659, 1,833.33 x 35 % = 641.6655 and the
// rest above 4,166.66 (9,999,982,384.68) x 43 % = 4,299,992,425.4124, the top bracket having no
// upper end: 4,299,993,603.74, less the work deduction of the month 178.40: 4,299,993,425.34.
// The net is 10,000,000,000.00 - 13,448.66 - 4,299,993,425.34 = 5,699,993,126.00, in lire
// 11,036,725,690,080 (5,699,993,126 x 1,936.27 = 11,036,725,690,080.02, to the lira).
TEST_F(FrontBustaCollaboratore, ImportoOltreLaCapienzaRifiutato) {
    const Archivi iniziali = archiviAzienda();
    const Esito e = calcola("400000000000", true);
    EXPECT_EQ(e.codice, 1);
    EXPECT_NE(e.uscita.find("Busta del collaboratore 1 di 03/2024 non calcolata: Importo "
                            "400000000000.00 oltre la capienza del campo SB_IMPORTO_517\n"),
              std::string::npos)
        << e.uscita;
    EXPECT_EQ(e.uscita.find("busta registrata"), std::string::npos) << e.uscita;
    EXPECT_EQ(diversi(iniziali, archiviAzienda()), "");
    EXPECT_TRUE(busteDiMarzo().empty());

    const Esito netto = calcola("10000000000", true);
    EXPECT_EQ(netto.codice, 1);
    EXPECT_NE(netto.uscita.find("Busta del collaboratore 1 di 03/2024 non calcolata: Importo "
                                "11036725690080.00 oltre la capienza del campo SB_NETTO\n"),
              std::string::npos)
        << netto.uscita;
    EXPECT_EQ(diversi(iniziali, archiviAzienda()), "");
    EXPECT_TRUE(busteDiMarzo().empty());
}

// The front's check of the fee as it takes it, at the field's capacity and beyond.
TEST(CompensoBustaCollaboratore, CapienzaDelCampoDelCompenso) {
    struct Caso {
        const char* compenso;
        const char* rifiuto;
    };
    const Caso casi[] = {
        {"2500", ""},
        {"360287970189.63967", ""},
        {"360287970189.63968",
         "Importo 360287970189.64 oltre la capienza del campo SB_IMPORTO_517"},
        {"400000000000", "Importo 400000000000.00 oltre la capienza del campo SB_IMPORTO_517"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(app::testoCompensoFuoriCampo(*Dec::daTesto(c.compenso)), c.rifiuto) << c.compenso;
}

}  // namespace
