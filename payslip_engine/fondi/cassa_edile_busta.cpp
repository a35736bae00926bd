/*
 * Prepares the Cassa Edile data of a payslip in two passes. The first copies fields from the
 * worker's master, and from his supplementary data, into the payslip and its companion records,
 * and fills in the region and the calculation mode when they are empty. Then the contract, the pay
 * type and the company's option decide whether the host's window opens. After the window the same
 * fields travel the other way, into the master in the context, so a field added to one pass
 * normally needs its twin in the other. When no window opens, the set-up ends with 0 and the
 * second pass does not run.
 */
#include "payslip_engine/fondi/cassa_edile_busta.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/codice_cassa_edile.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/impostazione_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
// The table code the host's window shows for a worker without a table of his own.
constexpr int TABELLA_DA_SCEGLIERE = -99;

// The value passes through an integer, so each side is read or written by its own descriptor and
// not byte for byte.
void copiaIntero(char* a, const pds::Campo& verso, const char* da, const pds::Campo& campo) {
    pds::setIntero(a, verso, pds::intero(da, campo));
}
// The length is that of the source field, so the destination must be at least as long. The fields
// copied this way go in both directions, which asks for equal lengths on the two sides.
void copiaByte(char* a, const pds::Campo& verso, const char* da, const pds::Campo& campo) {
    std::memcpy(pds::posto(a, verso), pds::posto(da, campo), campo.lunghezza);
}

// Whether the worker's contract is a construction contract (pay kind '3' of its contract record).
bool contrattoEdile(const char* anagrafica) {
    // The key is built in a blank record: type '1', the two bytes of the contract and the level. A
    // record that cannot be read answers false, so the worker counts as outside construction.
    std::vector<char> r(DIMENSIONE_RECORD, ' ');
    pds::setLettera(r.data(), tc::TC_TIPO, '1');
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO_NUMERO),
                pds::posto(anagrafica, dip::DIP_CONTRATTO), 2);
    pds::setLettera(r.data(), tc::TC_LIVELLO, pds::lettera(anagrafica, dip::DIP_LIVELLO));
    return fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, r.data(), 1) == 1 &&
           pds::lettera(r.data(), tc::TC_TIPO_MINIMALE) == '3';
}

// Whether the qualification record marks the clerks and apprentices for the fund ('1' at 538).
bool qualificaConCassaEdile(const CalcoloBustaContext* ctx) {
    // The payslip's date goes into the record before the read, as part of what the lookup is
    // given. When the read fails the answer is false, and a clerk or apprentice is then not
    // excluded.
    std::vector<char> r(DIMENSIONE_RECORD, 0);
    pds::setData(r.data(), tq::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    return fnLeggiTabellaBusta(pds::intero(ctx->anagraficaDipendente, dip::DIP_QUALIFICA), 1, '2',
                               ARCHIVIO_TABQU, r.data(), 1) == 1 &&
           pds::lettera(r.data(), tq::TQ_538) == '1';
}

}  // namespace

int fnCassaEdileDittaSenzaTabellaDipendente(const CalcoloBustaContext* ctx, int modo,
                                            const char* anagrafica, const char* ditta) {
    const char* busta = ctx->recordBusta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool bustaAmmessa =
        genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N');
    return modo == 0 && pds::intero(ditta, dt::DT_CENTRI_DI_COSTO) != 0 &&
                   pds::intero(anagrafica, dip::DIP_TABELLA_CASSA_EDILE) == 0 &&
                   pds::lettera(ditta, dt::DT_CASSA_EDILE_SENZA_TABELLA) == 'X' && bustaAmmessa
               ? 1
               : 0;
}

void sbTipoCalcoloCassaEdileDaDitta(char* busta, const char* ditta) {
    // A blank and a NUL both count as unset. The payslip's mode is overwritten without a look at
    // it, so the caller must first check that it is empty.
    const char modo = pds::lettera(ditta, dt::DT_MODO_CASSA_EDILE);
    pds::setLettera(busta, bu::BU_MODO_CASSA_EDILE, modo != ' ' && modo != '\0' ? modo : '3');
}

int fnImpostaCassaEdileBusta(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    char* supplementari = ctx->datiSupplementariDipendente;
    char* conguaglio = ctx->datiNuovoConguaglio;
    char* rbuste = ctx->recordRBuste;
    const char* ditta = ctx->recordDitta;
    const bool modoHost3 = ctx->modoHost == 3;

    pds::setLettera(busta, bu::BU_DOMANDA_CASSA_EDILE, ' ');
    // In host mode 3 a table already on the payslip wins over the master's: with 12 on the payslip
    // and 7 in the master, 12 stays. In the other modes the payslip takes 7.
    if (!modoHost3 || pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == 0)
        copiaIntero(busta, bu::BU_CODICE_CASSA_EDILE, anagrafica, dip::DIP_TABELLA_CASSA_EDILE);
    copiaIntero(busta, bu::BU_CODICE_ASSICURATIVO, anagrafica, dip::DIP_CODICE_ASSICURATIVO);
    copiaByte(busta, bu::BU_ORE_GIORNALIERE, anagrafica, dip::DIP_ORE_GIORNALIERE);
    copiaIntero(busta, bu::BU_POSIZIONE_INAIL, anagrafica, dip::DIP_POSIZIONE_INAIL);
    if (altriDati != nullptr)
        copiaIntero(altriDati, ab::AB_CODICE_INAIL, anagrafica, dip::DIP_CODICE_INAIL);
    sbAllineaFlagBustaDipendente(busta, anagrafica, supplementari, 0);
    if (rbuste != nullptr)
        copiaIntero(rbuste, pds::rbuste::RB_TABELLA_FONDO, anagrafica, dip::DIP_CON_ORE_ULTERIORI);
    copiaIntero(busta, bu::BU_POSIZIONE_INPS, anagrafica, dip::DIP_POSIZIONE_INPS);
    if (altriDati != nullptr)
        copiaByte(altriDati, ab::AB_CODICE_365, supplementari, da::DA_CODICE_365);

    const int azienda = std::atoi(ctx->codiceDittaTesto);
    // The answer is kept because it decides two things: whether the fund code goes into the
    // companion record, and where an empty calculation mode is taken from below.
    const bool nuovoRegime = fnIsNuovoCalcoloContributiCassaEdile(busta, ctx->datiBusteCE, azienda,
                                                                  ctx->modoCalcolo) == 1;
    if (nuovoRegime && altriDati != nullptr)
        sbImpostaCodiceCassaEdile(altriDati, pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), ditta);

    const int proprio1240 = pds::intero(anagrafica, dip::DIP_REGIONE_FISCALE);
    // The worker's own region comes first and the region of residence stands in for a zero: 0 and
    // 9 give 9. After the window the payslip's region is written to the own region, so the
    // fallback value then becomes the worker's own.
    pds::setIntero(
        busta, bu::BU_REGIONE,
        proprio1240 != 0 ? proprio1240 : pds::intero(anagrafica, dip::DIP_REGIONE_RESIDENZA));
    copiaIntero(busta, bu::BU_TIPO_CALCOLO_REGIONALE, anagrafica, dip::DIP_TIPO_CALCOLO_REGIONALE);
    const char modo = pds::lettera(busta, bu::BU_MODO_CASSA_EDILE);
    // Only an empty mode is filled, so one already on the payslip survives. The company's choice
    // counts under the new calculation alone; otherwise the mode is '3'.
    if (modo == ' ' || modo == '\0') {
        if (nuovoRegime)
            sbTipoCalcoloCassaEdileDaDitta(busta, ditta);
        else
            pds::setLettera(busta, bu::BU_MODO_CASSA_EDILE, '3');
    }
    copiaIntero(conguaglio, ab::AB_NC_CODICE_1747, supplementari, da::DA_CODICE_1357);
    sbControllaRetribuzioniConvenzionaliCassaEdile(ctx);

    // Only the workers of a construction contract (or, with the company's option, every worker)
    // see the fund table window.
    int senzaTabella = 0;
    // True when the worker is to be left without the window. The call also has effects: in host
    // mode 3 it clears the payslip's table if the master has none, and it sets senzaTabella, which
    // the steps around the window read.
    const auto fuoriCassaEdile = [&] {
        if (modoHost3 && pds::intero(anagrafica, dip::DIP_TABELLA_CASSA_EDILE) == 0)
            pds::setIntero(busta, bu::BU_CODICE_CASSA_EDILE, 0);
        senzaTabella =
            fnCassaEdileDittaSenzaTabellaDipendente(ctx, ctx->modoCalcolo, anagrafica, ditta);
        return senzaTabella == 0;
    };
    // The order of the two tests matters: the second runs only for a worker outside construction,
    // so senzaTabella stays 0 for the others. With the company's option met it becomes 1 and the
    // set-up goes on to the window.
    if (!contrattoEdile(anagrafica) && fuoriCassaEdile()) return 0;
    const char tipo = ctx->tabelle.codiceRetribuzioneQualifica[0];
    // Types 'I' and 'D' are excluded outright, 'C' and 'A' only when their qualification record is
    // marked, and other types are not excluded. The qualification table is read just for 'C' and
    // 'A'.
    const bool escluso =
        tipo == 'I' || tipo == 'D' || ((tipo == 'C' || tipo == 'A') && qualificaConCassaEdile(ctx));
    if (escluso && fuoriCassaEdile()) return 0;
    // The length is capped at 8 because a name that fills the field may have no terminator. This
    // program gets the copied data but no window.
    if (std::string_view(ctx->codiceProgramma, strnlen(ctx->codiceProgramma, 8)) == "pagcalbu")
        return 0;

    // The placeholder goes in only where the table is empty, so a table already on the payslip is
    // what the window receives.
    if (senzaTabella == 1 && pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == 0)
        pds::setIntero(busta, bu::BU_CODICE_CASSA_EDILE, TABELLA_DA_SCEGLIERE);
    const int risposta = fnChiamaHost(ctx, 5);
    // The host may have replaced the records' blocks: read them again.
    busta = ctx->recordBusta;
    // A placeholder still there means no table was chosen. It must go back to 0 before the copies
    // below, or -99 would reach the master as a table code.
    if (senzaTabella == 1 && pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == TABELLA_DA_SCEGLIERE)
        pds::setIntero(busta, bu::BU_CODICE_CASSA_EDILE, 0);

    copiaIntero(anagrafica, dip::DIP_TABELLA_CASSA_EDILE, busta, bu::BU_CODICE_CASSA_EDILE);
    copiaIntero(anagrafica, dip::DIP_CODICE_ASSICURATIVO, busta, bu::BU_CODICE_ASSICURATIVO);
    copiaByte(anagrafica, dip::DIP_ORE_GIORNALIERE, busta, bu::BU_ORE_GIORNALIERE);
    copiaIntero(anagrafica, dip::DIP_POSIZIONE_INAIL, busta, bu::BU_POSIZIONE_INAIL);
    if (altriDati != nullptr)
        copiaIntero(anagrafica, dip::DIP_CODICE_INAIL, altriDati, ab::AB_CODICE_INAIL);
    sbAllineaFlagBustaDipendente(busta, anagrafica, supplementari, 1);
    if (rbuste != nullptr)
        copiaIntero(anagrafica, dip::DIP_CON_ORE_ULTERIORI, rbuste, pds::rbuste::RB_TABELLA_FONDO);
    copiaIntero(anagrafica, dip::DIP_POSIZIONE_INPS, busta, bu::BU_POSIZIONE_INPS);
    copiaIntero(anagrafica, dip::DIP_REGIONE_FISCALE, busta, bu::BU_REGIONE);
    copiaIntero(anagrafica, dip::DIP_TIPO_CALCOLO_REGIONALE, busta, bu::BU_TIPO_CALCOLO_REGIONALE);
    // The block is taken from the context again, since the pointer read before the host's call may
    // no longer be valid.
    copiaIntero(supplementari, da::DA_CODICE_1357, ctx->datiNuovoConguaglio, ab::AB_NC_CODICE_1747);
    // The cost centre and the work site have no copy in the first pass: whatever the payslip holds
    // at this point replaces the master's values.
    copiaIntero(anagrafica, dip::DIP_CENTRO_COSTO, busta, bu::BU_CENTRO_COSTO);
    copiaIntero(anagrafica, dip::DIP_SEDE_LAVORO, busta, bu::BU_SOTTOCENTRO_COSTO);
    if (altriDati != nullptr)
        copiaByte(supplementari, da::DA_CODICE_365, altriDati, ab::AB_CODICE_365);
    // The host's answer is turned round: zero or a negative number gives 1, a positive one gives
    // 0.
    return risposta <= 0 ? 1 : 0;
}

}  // namespace kal::payslip
