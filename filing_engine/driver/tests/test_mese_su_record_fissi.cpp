// The month computed over stored record images: the input archives of a small company and the
// archives after the monthly run are kept as bytes in tests/dati/mese_su_record_fissi/. The run
// reads the stored bytes and must write exactly the stored result. Unlike the tests that build
// their fixtures by field name, a field placed at a wrong offset in the record catalogue makes
// this test fail: the engine then reads or writes other bytes than the stored ones.
//
// After a deliberate change of what the run writes, KAL_RIGENERA_RECORD_FISSI=1 rebuilds both
// files from the shared company builder (by field name) and the current engine; review the
// difference of the two files before committing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/date.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace fs = std::filesystem;

// Every archive of a data root by logical path ("/usr/pag/0001/buste"), its records in key order.
using Archivi = std::map<std::string, std::vector<std::string>>;

// The stored name of the parameter record among the archives.
const char* const PARAMETRI = "parametri";

std::string cartellaDati() {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    return std::string(origine ? origine : ".") +
           "/filing_engine/driver/tests/dati/mese_su_record_fissi";
}

// A record as text: hexadecimal bytes, a run of eight or more equal bytes written "xx*count".
std::string codifica(const std::string& record) {
    static const char cifre[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < record.size();) {
        std::size_t j = i;
        while (j < record.size() && record[j] == record[i])
            ++j;
        const auto b = static_cast<unsigned char>(record[i]);
        const std::size_t n = j - i;
        if (n >= 8) {
            out += cifre[b >> 4];
            out += cifre[b & 15];
            out += '*' + std::to_string(n) + ' ';
            i = j;
        } else {
            out += cifre[b >> 4];
            out += cifre[b & 15];
            ++i;
        }
    }
    return out;
}

std::string decodifica(const std::string& riga) {
    std::string out;
    for (std::size_t i = 0; i + 1 < riga.size();) {
        if (riga[i] == ' ') {
            ++i;
            continue;
        }
        const char b = static_cast<char>(std::stoi(riga.substr(i, 2), nullptr, 16));
        i += 2;
        if (i < riga.size() && riga[i] == '*') {
            const std::size_t fine = riga.find(' ', i);
            out.append(std::stoul(riga.substr(i + 1, fine - i - 1)), b);
            i = fine == std::string::npos ? riga.size() : fine + 1;
        } else {
            out += b;
        }
    }
    return out;
}

// Every archive below the data root, the empty-archive templates ("idx" folders) left out.
Archivi scarica(const std::string& radiceDati) {
    Archivi out;
    for (const auto& f : fs::recursive_directory_iterator(radiceDati)) {
        if (f.path().extension() != ".dat") continue;
        const fs::path relativo = fs::relative(f.path(), radiceDati);
        if (std::find(relativo.begin(), relativo.end(), fs::path("idx")) != relativo.end())
            continue;
        const std::string logico =
            "/usr/" + relativo.parent_path().string() + "/" + f.path().stem().string();
        isam::ArchivioAperto a(logico, 'r', 'm');
        EXPECT_TRUE(a) << logico;
        if (!a) continue;
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
        auto& righe = out[logico];
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            righe.emplace_back(r.begin(), r.end());
    }
    return out;
}

void salva(const Archivi& archivi, const std::string& file, const char* intestazione) {
    std::ofstream out(file);
    out << "# " << intestazione << "\n";
    for (const auto& [nome, righe] : archivi) {
        out << "archivio " << nome << "\n";
        for (const std::string& r : righe)
            out << codifica(r) << "\n";
    }
}

Archivi leggi(const std::string& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    Archivi out;
    std::vector<std::string>* corrente = nullptr;
    for (std::string riga; std::getline(in, riga);) {
        if (riga.empty() || riga[0] == '#') continue;
        if (riga.rfind("archivio ", 0) == 0)
            corrente = &out[riga.substr(9)];
        else if (corrente != nullptr)
            corrente->push_back(decodifica(riga));
    }
    return out;
}

// The layout of an archive: the catalogue names its archives as their files. The unified
// registry's layout has no template of its own and is not in the catalogue's list.
const pds::Tracciato* tracciatoDi(const std::string& logico) {
    const std::string nome = fs::path(logico).filename().string();
    if (nome == pds::unica::tracciato.nome) return &pds::unica::tracciato;
    return pds::trovaTracciato(nome);
}

// The fields of the archive's layout whose bytes differ between two images of one record.
std::string campiDiversi(const std::string& logico, const std::string& atteso,
                         const std::string& ottenuto) {
    if (atteso.size() != ottenuto.size()) return "lunghezza diversa";
    std::ostringstream out;
    std::size_t primo = atteso.size();
    for (std::size_t i = 0; i < atteso.size(); ++i)
        if (atteso[i] != ottenuto[i]) {
            primo = std::min(primo, i);
        }
    out << "primo byte diverso " << primo;
    if (const pds::Tracciato* t = tracciatoDi(logico))
        for (const pds::Campo& c : t->campi)
            for (int k = 0; k < c.ripetizioni; ++k) {
                const auto da = static_cast<std::size_t>(c.offsetDi(k));
                const std::size_t a = da + c.lunghezza;
                if (a <= atteso.size() && atteso.compare(da, a - da, ottenuto, da, a - da) != 0) {
                    out << ", " << c.nome;
                    if (c.ripetizioni > 1) out << "[" << k << "]";
                }
            }
    return out.str();
}

// The company of the stored images: the sample company's two employees with their March payslip
// and the labour registry's own worker, for March 2024.
int generaAzienda() {
    generatore::Azienda a;
    a.dipendenti = {{{1, "ROSSI", "MARIO", "TSTRSS80A01H501D"}, 3},
                    {{2, "BIANCHI", "ANNA", "TSTBNC85B41H501N"}, 3}};
    a.registro = {{101, "VERDI", "LUCA", "TSTVRD75C03H501C"}};
    a.schede = {{1, "ROSSI", "MARIO", "TSTRSS80A01H501D"},
                {2, "BIANCHI", "ANNA", "TSTBNC85B41H501N"},
                {101, "VERDI", "LUCA", "TSTVRD75C03H501C"}};
    return generatore::creaAzienda(a);
}

std::string parametriMarzo2024() {
    std::string p(pds::parametri::tracciato.lunghezza, ' ');
    pds::setTesto(p.data(), pds::parametri::PAR_SEZIONE, "D");
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, 2024);
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, 3);
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 1);
    return p;
}

class MeseSuRecordFissi : public ::testing::Test {
  protected:
    // Runs the month on the data root with the parameter record; the run's outcome.
    int calcola(std::string parametri) {
        const std::string selezione = radice_.home() + "/ditte.sel";
        std::ofstream(selezione) << "1\n";
        ParametriMensilizzazione par{};
        std::copy(parametri.begin(), parametri.end(), par.dati);
        int32_t contatore = 0;
        const RisultatoConMessaggi r =
            fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &kal::testing::RegistroReport::callback, 0);
        return esitoRisultato(r);
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
};

TEST_F(MeseSuRecordFissi, IlMeseScriveIRecordAttesi) {
    const std::string ingresso = cartellaDati() + "/ingresso.txt";
    const std::string uscita = cartellaDati() + "/uscita.txt";
    if (std::getenv("KAL_RIGENERA_RECORD_FISSI") != nullptr) {
        ASSERT_EQ(generaAzienda(), 0);
        Archivi prima = scarica(radice_.dati());
        prima[PARAMETRI] = {parametriMarzo2024()};
        fs::create_directories(cartellaDati());
        salva(prima, ingresso, "Archivi della ditta prima del calcolo di marzo 2024");
        ASSERT_EQ(calcola(parametriMarzo2024()), 0);
        salva(scarica(radice_.dati()), uscita, "Archivi dopo il calcolo di marzo 2024");
    }

    Archivi prima = leggi(ingresso);
    ASSERT_EQ(prima.count(PARAMETRI), 1u);
    const std::string parametri = prima[PARAMETRI].at(0);
    prima.erase(PARAMETRI);
    for (const auto& [logico, righe] : prima) {
        const pds::Tracciato* t = tracciatoDi(logico);
        ASSERT_NE(t, nullptr) << logico;
        ASSERT_EQ(generatore::creaArchivio(logico, *t), 0) << logico;
        for (const std::string& r : righe)
            ASSERT_EQ(kal::testing::aggiungiRecord(logico, r), 0) << logico;
    }
    // The company panel carries the day of the computation: the run takes the day on which the
    // expected records were computed.
    const Archivi attesi = leggi(uscita);
    const auto pannello = attesi.find("/usr/lav/0001/pannello");
    ASSERT_NE(pannello, attesi.end());
    ASSERT_FALSE(pannello->second.empty());
    base::impostaGiornoCorrente(
        pds::data(pannello->second.front().data(), pds::pannello::PN_DATA_CALCOLO));
    const int esito = calcola(parametri);
    base::impostaGiornoCorrente(0);
    ASSERT_EQ(esito, 0);

    const Archivi ottenuti = scarica(radice_.dati());
    for (const auto& [logico, righe] : attesi) {
        SCOPED_TRACE(logico);
        const auto o = ottenuti.find(logico);
        ASSERT_NE(o, ottenuti.end()) << "archivio mancante";
        EXPECT_EQ(o->second.size(), righe.size()) << "numero di record";
        for (std::size_t i = 0; i < std::min(righe.size(), o->second.size()); ++i)
            EXPECT_TRUE(righe[i] == o->second[i])
                << "record " << i << ": " << campiDiversi(logico, righe[i], o->second[i]);
    }
    for (const auto& [logico, righe] : ottenuti)
        EXPECT_TRUE(attesi.count(logico)) << "archivio in piu': " << logico;
}

}  // namespace
}  // namespace kal::filing
