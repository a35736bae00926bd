/*
 * One builder creates the folders, then the archive from the record layout it is handed, and
 * returns the path; the test opens the archive itself before saving causals into it.
 */
#pragma once
// An empty causal or customisation archive for a test, under the data root given
// ("<root>/Cont/Base/<nome>"), and a causal saved into an open archive with its register, movement
// type and used-goods causal.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "archive_objects/causali/causali.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"
#include "platform/descriptors/uniarc01/personalizzazioni_causali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::archivi::prova {

inline std::string creaArchivio(const std::string& radiceDati, const std::string& nome,
                                const pds::Tracciato& t) {
    const std::string percorso = radiceDati + "/Cont/Base/" + nome;
    // Creating Idx also creates its parents Cont and Base, so the file's folder exists before the
    // build.
    std::filesystem::create_directories(env::percorsoReale(radiceDati + "/Cont/Base/Idx"));
    const auto chiavi = pds::descrizioniChiavi(t);
    // ASSERT compiles only in void functions; with EXPECT a failed build is recorded and the path
    // still returned.
    EXPECT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    return percorso;
}

inline std::string creaArchivioCausali(const std::string& radiceDati,
                                       const std::string& nome = "CausaB") {
    return creaArchivio(radiceDati, nome, pds::uniarc01::causali::tracciato);
}

inline std::string creaArchivioPersonalizzazioni(const std::string& radiceDati,
                                                 const std::string& nome = "PerscauB") {
    return creaArchivio(radiceDati, nome, pds::uniarc01::personalizzazioni_causali::tracciato);
}

// Needs an archive already open for writing. The record keeps the saved causal, so a caller can
// set one more field and call Save(3).
inline void salvaCausale(cUniBusCAUSAB& c, int32_t codice, const char* descrizione,
                         int32_t registro = 0, int32_t movimento = 0, int32_t beniUsati = 0) {
    c.SetDefault(true);
    c.ImpostaFldCodice(codice);
    c.ImpostaFldDescrizione(descrizione);
    // Zero keeps the value SetDefault gave: register 1 with movement 0 writes the register alone.
    if (registro != 0) c.ImpostaFldTipoRegistroIVA(registro);
    if (movimento != 0) c.ImpostaFldTipoMovimento(movimento);
    c.ImpostaFldCausaleBeniUsati(beniUsati);
    // A failure returns from this helper only; the calling test goes on.
    ASSERT_EQ(c.Save(2), 0);
}

}  // namespace kal::archivi::prova
