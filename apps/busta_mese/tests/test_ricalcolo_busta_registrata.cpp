// A registered payslip computed again, as a consultant does it all the time: the month's payslips
// of the sample company are computed and registered by the engine's run, then each is computed
// again and registered over itself, by the rebuild from the employee's current data ("DIP2") or
// by the processing from the archive ("BIM"). Every record of each payslip comes back as the
// first computation stored it, field by field. A new payslip asked for a month that already
// holds one ("IMM") is not a recalculation: it is a further payslip of the month, numbered after
// the stored one and worked on the month's pay as a whole.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace fs = std::filesystem;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace be = pds::bustece;
namespace cb = pds::cbuste;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace rb = pds::rbuste;
namespace sb = pds::sbuste;

// One record of a payslip: its archive, layout, letter and key fields.
struct RecordBusta {
    const char* archivio;
    const pds::Tracciato& tracciato;
    char lettera;
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    const pds::Campo& numero;
};

const RecordBusta RECORD_BUSTA[] = {
    {"buste", bu::tracciato, 'B', bu::BU_TIPO, bu::BU_ANNO, bu::BU_DIPENDENTE, bu::BU_MESE,
     bu::BU_GENERE, bu::BU_NUMERO},
    {"cbuste", cb::tracciato, 'C', cb::CB_TIPO, cb::CB_ANNO, cb::CB_DIPENDENTE, cb::CB_MESE,
     cb::CB_GENERE, cb::CB_NUMERO},
    {"abuste", ab::tracciato, 'D', ab::AB_TIPO, ab::AB_ANNO, ab::AB_DIPENDENTE, ab::AB_MESE,
     ab::AB_GENERE, ab::AB_NUMERO},
    {"abuste", ab::tracciato, 'E', ab::AB_TIPO, ab::AB_ANNO, ab::AB_DIPENDENTE, ab::AB_MESE,
     ab::AB_GENERE, ab::AB_NUMERO},
    {"rbuste", rb::tracciato, 'R', rb::RB_TIPO, rb::RB_ANNO, rb::RB_DIPENDENTE, rb::RB_MESE,
     rb::RB_GENERE, rb::RB_NUMERO},
    {"sbuste", sb::tracciato, 'S', sb::SB_TIPO, sb::SB_ANNO, sb::SB_DIPENDENTE, sb::SB_MESE,
     sb::SB_GENERE, sb::SB_NUMERO},
    {"bustece", be::tracciato, 'F', be::BE_TIPO, be::BE_ANNO, be::BE_DIPENDENTE, be::BE_MESE,
     be::BE_GENERE, be::BE_NUMERO},
};

// The stored record of the company's March 2024 base payslip of the employee and number; empty
// when there is none.
std::string leggi(const RecordBusta& r, int dipendente, int numero = 0, int ditta = 1) {
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/", ditta);
    isam::ArchivioAperto a(std::string(cartella) + r.archivio, 'r', 'm');
    if (!a) return {};
    pds::Record chiave(r.tracciato);
    chiave.setTesto(r.tipo, std::string(1, r.lettera));
    chiave.setIntero(r.anno, 2024);
    chiave.setIntero(r.dipendente, dipendente);
    chiave.setIntero(r.mese, 3);
    chiave.setTesto(r.genere, "B");
    chiave.setIntero(r.numero, numero);
    std::string record = chiave.immagine();
    return a.leggiEsatto(record) == 0 ? record : std::string{};
}

// What a recalculation may change of a payslip's records, field by field, and why:
// - two marks that the run's entry checks of a new payslip write 'N' and a rebuild, which skips
//   them, leaves empty: both read as "no" (the 730 refunds, the numeric sheet's update);
// - the note lines of the pay-item record, which the run's host gives blank and the front's
//   request empty;
// - in the other data ('D'), the mark that asks for the deduction days to be worked out again,
//   which a new payslip leaves empty and the processing from the archive sets 'N': "no" both.
struct CampoAmmesso {
    const char* archivio;
    char lettera;
    const pds::Campo& campo;
};
const CampoAmmesso AMMESSI_DIVERSI[] = {
    {"buste", 'B', bu::BU_AGGIORNA_SCHEDA_2},
    {"buste", 'B', bu::BU_RIMBORSI_ASSISTENZA},
    {"cbuste", 'C', cb::CB_RIGHE_NOTE},
    {"abuste", 'D', ab::AB_RICALCOLA_GIORNI_DETRAZIONE},
};

// A payslip processed again may hold its items in another order (its stored rows first, an item
// computed again after them): the second image's rows of the pay-item record are put in the
// order of the first's, each row with every field it has (the fields repeated once per row).
void righeNellOrdineDi(const std::string& prima, std::string& dopo) {
    const int righe = cb::CB_CODICE.ripetizioni;
    for (int i = 0; i < righe; ++i) {
        const int codice = pds::intero(prima.data(), cb::CB_CODICE, i);
        if (codice == 0 || pds::intero(dopo.data(), cb::CB_CODICE, i) == codice) continue;
        for (int j = i + 1; j < righe; ++j) {
            if (pds::intero(dopo.data(), cb::CB_CODICE, j) != codice) continue;
            for (const pds::Campo& c : cb::tracciato.campi) {
                if (c.ripetizioni != righe) continue;
                std::string riga(pds::testo(dopo.data(), c, i));
                pds::setTesto(dopo.data(), c, pds::testo(dopo.data(), c, j), i);
                pds::setTesto(dopo.data(), c, riga, j);
            }
            break;
        }
    }
}

// The fields of the record whose values differ between two images of it, by name; the bytes of
// the fields a recalculation may change are taken from the first image.
std::string campiDiversi(const RecordBusta& r, const std::string& prima, std::string dopo) {
    if (prima.empty() || dopo.empty()) return prima.empty() == dopo.empty() ? "" : "record ";
    if (std::string_view(r.archivio) == "cbuste") righeNellOrdineDi(prima, dopo);
    for (const CampoAmmesso& a : AMMESSI_DIVERSI)
        if (std::string_view(a.archivio) == r.archivio && a.lettera == r.lettera)
            for (int i = 0; i < a.campo.ripetizioni; ++i)
                pds::copia(dopo.data(), prima.data(), a.campo, i);
    if (dopo == prima) return "";
    std::string diversi;
    for (const pds::Campo& c : r.tracciato.campi)
        for (int i = 0; i < c.ripetizioni; ++i)
            if (pds::testo(prima.data(), c, i) != pds::testo(dopo.data(), c, i)) {
                diversi += std::string(c.nome) + " ";
                break;
            }
    return diversi.empty() ? "byte fuori dai campi " : diversi;
}

// Every record of the employee's March payslip, in the order of RECORD_BUSTA.
std::vector<std::string> recordDellaBusta(int dipendente, int ditta = 1) {
    std::vector<std::string> r;
    for (const RecordBusta& d : RECORD_BUSTA)
        r.push_back(leggi(d, dipendente, 0, ditta));
    return r;
}

// The differences between two images of the employee's payslip, archive by archive.
std::string diversiDellaBusta(const std::vector<std::string>& prima,
                              const std::vector<std::string>& dopo) {
    std::string diversi;
    for (std::size_t k = 0; k < std::size(RECORD_BUSTA); ++k)
        if (const std::string d = campiDiversi(RECORD_BUSTA[k], prima[k], dopo[k]); !d.empty())
            diversi +=
                std::string(RECORD_BUSTA[k].archivio) + " " + RECORD_BUSTA[k].lettera + ": " + d;
    return diversi;
}

// The sample installation whose March payslips of company 1 the engine's run computed and
// registered: the full-time clerk ROSSI (1), the part-timer BIANCHI (2), the manager MARCHETTI
// (3); the leaver is left to his termination payslip.
class RicalcoloBustaRegistrata : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione", 0, 0,
                                                      strumenti::BusteEsempio::DaCalcolare),
                  0);
        std::FILE* uscita = std::tmpfile();
        ASSERT_NE(uscita, nullptr);
        const app::EsitoLotto esito = app::elaboraLottoMese({1, 2024, 3, 2}, uscita);
        std::fclose(uscita);
        ASSERT_EQ(esito.registrate.size(), 3u);
    }

    // The employee's stored March payslip computed again by `operazione` through the front, as
    // its command runs it ("BIM" saved, "DIP2" registered by the engine itself).
    static app::prova::Esecuzione ricalcola(int dipendente, const char* operazione, int ditta = 1) {
        return app::prova::eseguiCatturando([=] {
            app::RichiestaBusta r{ditta, dipendente, 2024, 3};
            r.operazione = operazione;
            r.salva = std::string_view(operazione) == "BIM";
            return app::calcolaBustaMese(r, stdout);
        });
    }

    kal::testing::RadiceTemporanea radice_;
};

// Each payslip computed again and registered over itself, twice by each kind: its figures and
// every field of its records are those of the first computation. The rebuild registered by the
// operation used to store the payslip as it stood before its final recalculation: without its
// pay elements and accruals (the R record), the month's TFR and the funds' totals (the E
// record), the part-timer's percentage and the program's release.
TEST_F(RicalcoloBustaRegistrata, RicalcolataERegistrataComeLaPrima) {
    struct Netto {
        int dipendente;
        const char* netto;
    };
    const Netto netti[] = {{1, "1778.75"}, {2, "1039.92"}, {3, "4490.62"}};
    std::vector<std::vector<std::string>> prima;
    for (const Netto& n : netti) {
        prima.push_back(recordDellaBusta(n.dipendente));
        ASSERT_FALSE(prima.back()[0].empty());
        EXPECT_EQ(pds::dec(prima.back()[0].data(), bu::BU_NETTO_EURO).testo(2), n.netto);
    }
    for (const char* operazione : {"DIP2", "BIM", "DIP2", "BIM"}) {
        for (std::size_t k = 0; k < std::size(netti); ++k) {
            SCOPED_TRACE(std::string(operazione) + " dipendente " +
                         std::to_string(netti[k].dipendente));
            const app::prova::Esecuzione e = ricalcola(netti[k].dipendente, operazione);
            EXPECT_EQ(e.esito, 0) << e.testo;
            const std::vector<std::string> dopo = recordDellaBusta(netti[k].dipendente);
            EXPECT_EQ(pds::dec(dopo[0].data(), bu::BU_NETTO_EURO).testo(2), netti[k].netto);
            EXPECT_EQ(diversiDellaBusta(prima[k], dopo), "");
        }
    }
}

// The building company's site worker MARINI (company 3): his payslip computed again keeps its
// fund figures and rows, the health fund's item of the company (12.81 on the 2,135.28 of his 168
// hours) with its mark on the S record, and the company's contribution to the fund (74.20).
TEST_F(RicalcoloBustaRegistrata, OperaioEdileRicalcolatoTieneIlFondoSanitario) {
    std::FILE* uscita = std::tmpfile();
    ASSERT_NE(uscita, nullptr);
    const app::EsitoLotto esito = app::elaboraLottoMese({3, 2024, 3, 2}, uscita);
    std::fclose(uscita);
    ASSERT_EQ(esito.registrate.size(), 2u);
    const std::vector<std::string> prima = recordDellaBusta(1, 3);
    ASSERT_FALSE(prima[0].empty());
    EXPECT_EQ(pds::dec(prima[0].data(), bu::BU_RITENUTE_CE_AZIENDA).testo(2), "74.20");
    EXPECT_EQ(pds::lettera(prima[5].data(), sb::SB_CAUSALE_AZIENDA_INSERITA), 'S');
    for (const char* operazione : {"BIM", "DIP2"}) {
        SCOPED_TRACE(operazione);
        const app::prova::Esecuzione e = ricalcola(1, operazione, 3);
        EXPECT_EQ(e.esito, 0) << e.testo;
        EXPECT_NE(e.testo.find("SANICE quantita' 0.00 importo 12.81"), std::string::npos)
            << e.testo;
        EXPECT_EQ(diversiDellaBusta(prima, recordDellaBusta(1, 3)), "");
    }
}

// The attendance company's COLOMBO (company 2, employee 2), on ordinary CIG for a week: his
// payslip processed again from the archive values his CIG item again within the allowance's 2024
// ceiling, 40 hours x 1,392.89 / 168 = 331.64 less the 5.84 % it bears = 312.27 (net 1,610.86),
// as the first computation did, and keeps its wage-supplement records. Without them the item was
// valued as a payslip without them values it (80 % of 2,050.00 / 173 over the 40 hours, 379.19)
// and the registration took the company's records away.
TEST_F(RicalcoloBustaRegistrata, IntegrazioneSalarialeRicalcolataNelMassimale) {
    std::FILE* uscita = std::tmpfile();
    ASSERT_NE(uscita, nullptr);
    const app::EsitoLotto esito = app::elaboraLottoMese({2, 2024, 3, 2}, uscita);
    std::fclose(uscita);
    ASSERT_EQ(esito.registrate.size(), 3u);
    const std::vector<std::string> prima = recordDellaBusta(2, 2);
    ASSERT_FALSE(prima[0].empty());
    EXPECT_EQ(pds::dec(prima[0].data(), bu::BU_NETTO_EURO).testo(2), "1610.86");
    // The company's wage-supplement records, COLOMBO's among them.
    const auto recordCigsol = [] {
        int n = 0;
        isam::ArchivioAperto cigsol("/usr/pag/0002/cigsol", 'r', 'm');
        if (!cigsol) return -1;
        std::string r(static_cast<std::size_t>(cigsol.lunghezzaRecord()), '\0');
        for (int rc = cigsol.leggiPrimo(r); rc == 0; rc = cigsol.leggiSuccessivo(r))
            ++n;
        return n;
    };
    const int cigsolPrima = recordCigsol();
    EXPECT_GT(cigsolPrima, 0);
    // Processed again another day: the temporary folder of the first computation is gone.
    const fs::path temporanea = fs::path(radice_.cartella()) / "tmp_altro_giorno";
    fs::create_directories(temporanea);
    const char* precedente = std::getenv("TMPDIR");
    const std::optional<std::string> salvata =
        precedente != nullptr ? std::optional<std::string>(precedente) : std::nullopt;
    ::setenv("TMPDIR", temporanea.c_str(), 1);
    const app::prova::Esecuzione e = ricalcola(2, "BIM", 2);
    if (salvata) {
        ::setenv("TMPDIR", salvata->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(e.testo.find("CIGOR  quantita' 40.00 importo 312.27"), std::string::npos) << e.testo;
    EXPECT_EQ(diversiDellaBusta(prima, recordDellaBusta(2, 2)), "");
    EXPECT_EQ(recordCigsol(), cigsolPrima);
}

// The company's CIG events of March 2024 as the consultant declares them: the hours and the
// amount the payslips put on them, and COLOMBO's (employee 2) hours on his share of them.
std::string eventiCigMarzo() {
    core::Dec ore, importo, quota;
    isam::ArchivioAperto eventi("/usr/pag/0002/evcig", 'r', 'm');
    if (!eventi) return "evcig non aperto";
    std::string r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    for (int rc = eventi.leggiPrimo(r); rc == 0; rc = eventi.leggiSuccessivo(r))
        if (pds::intero(r.data(), ec::EC_ANNO) % 100 == 24 &&
            pds::intero(r.data(), ec::EC_MESE) == 3) {
            ore = ore + pds::dec(r.data(), ec::EC_IMPORTO);
            importo = importo + pds::dec(r.data(), ec::EC_IMPORTO_BUSTE);
        }
    isam::ArchivioAperto quote("/usr/pag/0002/evcigdip", 'r', 'm');
    if (!quote) return "evcigdip non aperto";
    std::string q(static_cast<std::size_t>(quote.lunghezzaRecord()), '\0');
    for (int rc = quote.leggiPrimo(q); rc == 0; rc = quote.leggiSuccessivo(q))
        if (pds::intero(q.data(), ed::ED_ANNO) % 100 == 24 &&
            pds::intero(q.data(), ed::ED_MESE) == 3 &&
            pds::intero(q.data(), ed::ED_DIPENDENTE) == 2)
            quota = quota + pds::dec(q.data(), ed::ED_ORE_INTEGRATE);
    return "ore " + ore.testo(2) + " importo " + importo.testo(2) + " quota " + quota.testo(2);
}

// COLOMBO's payslip processed again from the archive, twice: each time its stored CIG item comes
// off the company's event before the saved one goes on, so that the event still holds his 40
// hours and the 312.27 of his item, and his share 40 hours. The processing used to add them
// again each time (80 hours after the first, 120 after the second).
TEST_F(RicalcoloBustaRegistrata, IntegrazioneSalarialeRicalcolataNonRaddoppiaGliEventi) {
    std::FILE* uscita = std::tmpfile();
    ASSERT_NE(uscita, nullptr);
    const app::EsitoLotto esito = app::elaboraLottoMese({2, 2024, 3, 2}, uscita);
    std::fclose(uscita);
    ASSERT_EQ(esito.registrate.size(), 3u);
    const std::string dopoIlCalcolo = eventiCigMarzo();
    EXPECT_EQ(dopoIlCalcolo, "ore 40.00 importo 312.27 quota 40.00");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE("BIM " + std::to_string(volta));
        const app::prova::Esecuzione e = ricalcola(2, "BIM", 2);
        EXPECT_EQ(e.esito, 0) << e.testo;
        EXPECT_EQ(eventiCigMarzo(), dopoIlCalcolo);
    }
}

// The work archives of the engine lie in the temporary folder the environment names; named
// relative to the working directory, it is the same folder for every archive of the operation,
// and the recalculation registers as it does with an absolute one.
TEST_F(RicalcoloBustaRegistrata, CartellaTemporaneaRelativa) {
    const fs::path temporanea = fs::path(radice_.cartella()) / "tmp_relativa";
    fs::create_directories(temporanea);
    const char* precedente = std::getenv("TMPDIR");
    const std::optional<std::string> salvata =
        precedente != nullptr ? std::optional<std::string>(precedente) : std::nullopt;
    ::setenv("TMPDIR", fs::relative(temporanea, fs::current_path()).c_str(), 1);
    const std::vector<std::string> prima = recordDellaBusta(1);
    const app::prova::Esecuzione dip2 = ricalcola(1, "DIP2");
    const app::prova::Esecuzione bim = ricalcola(1, "BIM");
    if (salvata) {
        ::setenv("TMPDIR", salvata->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_EQ(dip2.esito, 0) << dip2.testo;
    EXPECT_EQ(bim.esito, 0) << bim.testo;
    EXPECT_NE(bim.testo.find("Salvataggio: -1 (busta registrata)"), std::string::npos) << bim.testo;
    EXPECT_EQ(diversiDellaBusta(prima, recordDellaBusta(1)), "");
}

// "IMM" on a month that holds the clerk's payslip: the host confirms a further payslip, which is
// registered as number 1; the stored number 0 keeps every field but its mark of a payslip that can
// be computed again, now 'N'. The further payslip pays the month's fixed pay again and is worked
// on the month's pay as a whole (ROSSI MARIO, 2,150.00 a month, taxable income of the year
// presumed 26,929.33):
//   INPS: the month's base 2,150.00 + 2,150.00 = 4,300.00 is above 2,692.00, so the month loses
//   the 6-point IVS reduction that number 0 gave (its item, 10465, takes back 129.00): 9.19 % of
//   2,150.00 = 197.585 = 197.59, + 129.00 = 326.59 (with number 0's 68.59, 395.18 for the month,
//   9.19 % of 4,300.00 = 395.17 but for the two roundings).
//   Taxable income of the month: 4,300.00 - 68.59 - 326.59 = 3,904.82; its tax 23 % of 2,333.33 =
//   536.67 plus 35 % of 1,571.49 = 550.02, 1,086.69, less the 478.72 of number 0 (23 % of
//   2,081.41): 607.97. The month's 31 days of work deduction (176.06) went on number 0: none here.
//   Net pay 2,150.00 - 326.59 - 607.97 = 1,215.44.
TEST_F(RicalcoloBustaRegistrata, ImmissioneSulMeseGiaElaboratoEUnaBustaUlteriore) {
    const std::vector<std::string> prima = recordDellaBusta(1);
    const app::prova::Esecuzione e = app::prova::eseguiCatturando([] {
        app::RichiestaBusta r{1, 1, 2024, 3};
        r.salva = true;
        return app::calcolaBustaMese(r, stdout);
    });
    EXPECT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(
        e.testo.find(
            "Richiesta del motore: azione 0, un'altra busta del mese per il dipendente: si'\n"),
        std::string::npos)
        << e.testo;

    std::vector<std::string> zero = recordDellaBusta(1);
    ASSERT_FALSE(zero[0].empty());
    EXPECT_EQ(pds::lettera(zero[0].data(), bu::BU_FLAG_CALCOLO), 'N');
    pds::copia(zero[0].data(), prima[0].data(), bu::BU_FLAG_CALCOLO);
    EXPECT_EQ(diversiDellaBusta(prima, zero), "");

    const std::string ulteriore = leggi(RECORD_BUSTA[0], 1, 1);
    ASSERT_FALSE(ulteriore.empty());
    const struct {
        const pds::Campo& campo;
        const char* atteso;
    } figure[] = {
        {bu::BU_TOTALE_LORDO, "2150.00"},
        {bu::BU_RITENUTE_INPS, "326.59"},
        {bu::BU_IMPONIBILE_IRPEF, "3904.82"},
        {bu::BU_IMPOSTA_LORDA, "607.97"},
        {bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "0.00"},
        {bu::BU_IMPOSTA_DOVUTA, "607.97"},
        {bu::BU_NETTO_EURO, "1215.44"},
    };
    for (const auto& f : figure)
        EXPECT_EQ(pds::dec(ulteriore.data(), f.campo).testo(2), f.atteso) << f.campo.nome;
    const std::string voci = leggi(RECORD_BUSTA[1], 1, 1);
    ASSERT_FALSE(voci.empty());
    EXPECT_EQ(pds::intero(voci.data(), cb::CB_CODICE, 0), 10465);
    EXPECT_EQ(pds::dec(voci.data(), cb::CB_IMPORTO, 0).testo(2), "-129.00");
}

}  // namespace
