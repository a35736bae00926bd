/*
 * Posts a relief on a worker's December contributions when a December payslip has a solidarity
 * item. fnPostaSgravi checks the employee's relief code, then lets the payslip walk call
 * fnTrovaVoceSolidarieta, which leaves its result in a shared ContestoVoceSolidarieta. The
 * reference amount found there, the contributions on the worker's "DC" records and the relief rate
 * give the amount. Each failed check returns 0 before anything is posted.
 */
#include "filing_engine/company/sgravi_solidarieta.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using core::Dec;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace sg = pds::sgravi;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int DICEMBRE = 12;
// Employee master record.
constexpr int DIP_CODICE_SGRAVIO = 1401;
constexpr int DIP_ALIQUOTA_SGRAVIO = 705;
// Payslip: the reference amount of the employee's share.
constexpr int BU_RIFERIMENTO = 712;
// tele_r and tele_p records of the worker's month.
constexpr int TR_ALIQUOTA = 82;
constexpr int TR_CONTRIBUTO = 811;
constexpr int TP_CONTRIBUTO = 742;

// The class arrives as six characters: "SOLIDX" passes on its first five, while "SOLFIG" must
// match in full.
bool classeSolidarieta(std::string_view classe) {
    return classe.substr(0, 5) == "SOLID" || classe == "SOLFIG";
}

Dec percentuale(Dec valore, Dec aliquota) {
    // The product comes before the division: 1000 at 10 gives 10000 / 100 = 100.
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

}  // namespace

// Returns 2 to end the walk once an item is found and 1 to go on, also when the pay items cannot
// be read. `dati` is cast without a check, so it must point to a ContestoVoceSolidarieta that
// outlives the walk.
int fnTrovaVoceSolidarieta(char* busta, void* dati) {
    auto& contesto = *static_cast<ContestoVoceSolidarieta*>(dati);
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = intero(voci.data(), cb::CB_CODICE.offsetDi(i));
        // The first zero code ends the list, so nothing after an empty slot is looked at; a code
        // whose record cannot be read is only skipped.
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        if (!classeSolidarieta(std::string_view(causa.data() + pds::causa::CA_CLASSE.offset, 6)))
            continue;
        contesto.trovata = true;
        std::memcpy(contesto.riferimento, busta + BU_RIFERIMENTO, LUNGHEZZA_DECIMALE);
        return 2;
    }
    return 1;
}

int fnPostaSgravi(const char* parametri, const char* mtele, const char* /*dipendente*/,
                  const char* busta, const char* qualifica, int anno) {
    const int numero = intero(busta, bu::BU_DIPENDENTE.offset);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, 0);
    // Read by the payslip's employee number for `anno`, so the relief code and the rate at 705 are
    // those of that year.
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, numero, lf::MODO_LEGGI,
                                                0) != 0)
        return 0;
    const int codiceSgravio = intero(anagrafica.data(), DIP_CODICE_SGRAVIO);
    std::vector<char> sgravio(LUNGHEZZA_RECORD, 0);
    // The order of the tests matters: a zero code never reaches the table, and the buffer is
    // compared only after a successful read.
    if (codiceSgravio == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(codiceSgravio, 0, CODICE_TABELLA_SGRAVI,
                                            "/usr/pag/base/sgravi", sgravio.data(), 1) != 1 ||
        std::memcmp(sgravio.data() + sg::SG_CODICE.offset, "L930", 4) != 0)
        return 0;

    ContestoVoceSolidarieta contesto{false, {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, DICEMBRE, numero, "B", 0, DICEMBRE, ' ', 0, 0,
                                             fnTrovaVoceSolidarieta, &contesto);
    if (!contesto.trovata) return 0;
    const Dec riferimento = Dec::carica(contesto.riferimento, LUNGHEZZA_DECIMALE);

    const int azienda = aziendaParametri(parametri);
    const char* lavoratore = mtele + pds::mtele::MT_LAVORATORE.offset;
    Dec contributi, quotaLavoratore;
    std::vector<char> denuncia(LUNGHEZZA_RECORD, 0), teleR(LUNGHEZZA_RECORD, 0),
        teleP(LUNGHEZZA_RECORD, 0);
    for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, DICEMBRE, nullptr, lavoratore,
                                                   progressivo, denuncia.data()) == 1;
         ++progressivo) {
        // The buffers are reused from one declaration record to the next, so their amounts count
        // only when this round's read succeeded.
        if (fnEsisteRecordTeleR_R(azienda, denuncia.data(), teleR.data()) == 1) {
            contributi += decimale(teleR.data(), TR_CONTRIBUTO);
            quotaLavoratore += percentuale(riferimento, decimale(teleR.data(), TR_ALIQUOTA));
        }
        if (fnEsisteRecordTeleP(azienda, denuncia.data(), teleP.data()) == 1)
            contributi += decimale(teleP.data(), TP_CONTRIBUTO);
    }
    Dec aliquota = decimale(anagrafica.data(), DIP_ALIQUOTA_SGRAVIO);
    if (aliquota.zero()) aliquota = decimale(sgravio.data(), sg::SG_ALIQUOTA.offset);
    // With a reference of 1000 and a tele_r rate of 10 the share is 100; with contributions of 300
    // in tele_r and 100 in tele_p and a relief rate of 35, the relief is (400 - 100) x 35 / 100 =
    // 105.
    const Dec importo = percentuale(contributi - quotaLavoratore, aliquota);
    if (importo.zero()) return 0;

    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, "L929", 4);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // The worker count is set only when fnRegistraCodicePostato answers 0 for the code; the amount
    // is posted either way.
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
    return 1;
}

}  // namespace kal::filing
