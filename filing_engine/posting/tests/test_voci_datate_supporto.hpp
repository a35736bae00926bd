#pragma once
// Fixture support for the tests of the dated items of a worker: a company with its payroll
// folder current, the DM10 codes of the items in a section kept in tele_rv, the worker's
// qualification in "/usr/pag/base/tabqu", and the items posted read back from tele_rv.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing::prova {

constexpr int DIPENDENTE_DATATO = 7;
constexpr int QUALIFICA_DATATA = 1;
constexpr const char* POSIZIONE_DATATA = "1234567890";
constexpr const char* LAVORATORE_DATATO = "RSSMRA80A01H501U";

class VociDatate : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/base", "/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste", "dip", "dipa", "dipc", "dipf"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                               testing::CostruttoreRecord("tabqu")
                                                   .testo("TQ_TIPO", "2")
                                                   .intero("TQ_CODICE", QUALIFICA_DATATA)
                                                   .testo("TQ_70", "  ")
                                                   .dati()),
                  0);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE_DATATO);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_QUALIFICA, QUALIFICA_DATATA);
    }

    // The debit codes with amount, in the section whose items are kept in tele_rv.
    static void codici(std::initializer_list<const char*> elenco) {
        for (const char* c : elenco) {
            std::string codice(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(codice.data(), cd::CDM_CODICE, c);
            pds::setTesto(codice.data(), cd::CDM_TIPO, "D");
            for (const pds::Campo* f :
                 {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(codice.data(), *f, "X");
            pds::setIntero(codice.data(), cd::CDM_SEZIONE, 123);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        }
    }

    // Clears the items and reconciliation lines posted, for the next case of a table.
    static void azzeraPostati() {
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril"}) {
            isam::ArchivioAperto archivio(std::string("/usr/lav/0001/") + a, 'u', 'm');
            ASSERT_TRUE(archivio);
            std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
            while (archivio.leggiPrimo(r) == 0)
                ASSERT_EQ(archivio.cancella(r), 0);
        }
    }

    // The worker's mtele "DC" record of a month.
    static std::string mtele(int anno, int mese) {
        return recordTele("mtele", "DC", anno, mese, POSIZIONE_DATATA, LAVORATORE_DATATO);
    }

    // The contribution items posted, as "code month/year amount".
    static std::vector<std::string> postati() {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), pds::tele_rv::RV_TIPO, "N"))
                voci.push_back(std::string(pds::testo(r.data(), pds::tele_rv::RV_CODICE_N)) + " " +
                               std::to_string(pds::intero(r.data(), pds::tele_rv::RV_MESE)) + "/" +
                               std::to_string(pds::intero(r.data(), pds::tele_rv::RV_ANNO)) + " " +
                               pds::dec(r.data(), pds::tele_rv::RV_IMPORTO_N).testo(2));
        return voci;
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::string dipendente_ = std::string(2048, '\0');
};

}  // namespace kal::filing::prova
