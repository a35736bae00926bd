/*
 * Makes and deletes the two work archives of a recomputation, a copied tele_r2 and an empty
 * mtel7002, so that a creation either succeeds for both or ends with both deleted.
 */
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "platform/base/file.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::filing {

namespace {
constexpr const char* TELE_R2 = "tele_r2";
constexpr const char* MARCATORI_RICALCOLO = "mtel7002";
constexpr const char* MODELLO_TELE_R2 = "/usr/lav/idx/tele_r2.*";
}  // namespace

std::string percorsoTeleR2Ricalcolo() {
    return env::KalGetEnv32("HOME") + "/" + TELE_R2;
}

int sbCreaArchiviTempDecontribuzione() {
    // Two files are expected: the data and the index of the empty archive.
    if (base::MCopy(MODELLO_TELE_R2, env::KalGetEnv32("HOME").c_str()) < 2 ||
        fnCreaArchivioTempMtele(MARCATORI_RICALCOLO) != 0) {
        // One step may have left files behind when the other failed, so both names are deleted
        // whatever was made.
        sbCancellaArchiviTempDecontribuzione();
        return -1;
    }
    return 0;
}

void sbCancellaArchiviTempDecontribuzione() {
    sbCancellaArchivioTemp(TELE_R2);
    sbCancellaArchivioTemp(MARCATORI_RICALCOLO);
}

}  // namespace kal::filing
