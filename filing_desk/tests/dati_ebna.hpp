#pragma once
// The archives the EBNA options page and its job read, for March 2024: the labour company
// register with each company's default sender, the sender table, the payroll companies (payment
// in the month itself) and the EBNA line of the unified payment form of the companies that paid.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::prova {

struct DittaEbna {
    int codice;
    const char* nome;
    int mittente;  // the company's default sender element
    bool pagato;   // an EBNA payment of 1,250.00 for March 2024
};

inline void creaDatiEbna(const std::vector<DittaEbna>& ditte) {
    {
        const char* archivio = "/usr/lav/base/lavditte";
        toolbox::AISArchivio registro;
        registro.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
        ASSERT_TRUE(registro.Costruisci(archivio, pds::lavditte::tracciato.lunghezza, true));
        ASSERT_TRUE(registro.OpenTable(archivio, 3, 2, 0));
        toolbox::AISRecord ditta(pds::lavditte::tracciato);
        ditta.ImpostaNumeroArchivio(registro.NumeroArchivio());
        for (const DittaEbna& d : ditte) {
            ditta.Svuota();
            ditta.Campo("LD_TIPO")->ImpostaValore("A");
            ditta.Campo("LD_DITTA")->ImpostaIntero(d.codice);
            ditta.Campo("LD_RAGIONE_SOCIALE")->ImpostaValore(d.nome);
            ditta.Campo("LD_CODICE_MITTENTE")->ImpostaIntero(d.mittente);
            ASSERT_EQ(ditta.Save(1), 0);
        }
    }
    // The sender table holds the elements 1 and 2.
    ASSERT_GT(base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base"), 0);
    {
        toolbox::PdsDescrittore pds;
        ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ced", 3, 2));
        for (int elemento : {1, 2}) {
            auto r = pds.RecordVuoto(8);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("CDREC")->ImpostaValore("ced ");
            r->Campo("CDNUMELE")->ImpostaIntero(elemento);
            r->Campo("CDCF_PI")->ImpostaValore("01234567890");
            r->Campo("CDRAG")->ImpostaValore("STUDIO PROVA");
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    for (const DittaEbna& d : ditte) {
        auto r = testing::CostruttoreRecord("ditte")
                     .testo("DT_TIPO", "A")
                     .intero("DT_DITTA", d.codice)
                     .testo("DT_RAGIONE_SOCIALE", d.nome)
                     .dati();
        pds::setLettera(r.data(), pds::ditte::DT_MESE_VERSAMENTO_CONTRIBUTI, '1');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", r), 0);
        const std::string unific = fmt::format("/usr/pag/{:04d}/unific", d.codice);
        testing::creaArchivio("unific", unific);
        // The company's payroll employees, from which the declaration area's are rebuilt.
        testing::creaArchivio("dip", fmt::format("/usr/pag/{:04d}/dip", d.codice));
        if (!d.pagato) continue;
        testing::CostruttoreRecord riga("unific");
        riga.testo("SCTIRE", "I").intero("SCANNO", 2024).intero("SCMESE", 3);
        riga.intero("SCNUMEL", 1).testo("SCCACON", "EBNA").testo("SCCOSED", "7000");
        riga.testo("SCMATR_NEW", "7000123456").decimale("SCPAGA", "1250");
        ASSERT_EQ(testing::aggiungiRecord(unific, riga.dati()), 0);
    }
}

}  // namespace kal::desk::prova
