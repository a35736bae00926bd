/*
 * Computes the TFR due on the wage-supplement hours found in the payslip's rows. sbQuotaTfrOreCig
 * scans the rows, keeps those whose item is linked to a CIG event of the right kind, and passes
 * their total to sbCalcolaQuotaTfrCig, which limits the hours, prices them and writes the amount
 * into the other payslip data. The lookup from pay item to event also serves solidarity items,
 * whose link lies in the payslip's own record instead of an archive. The result replaces what the
 * target field held.
 */
#include "payslip_engine/cig/tfr_ore_cig.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ec = pds::evcig;
namespace rb = pds::rbuste;
using namespace valori;

// The log field of the TFR on wage-supplement hours.
constexpr int CAMPO_LOG_TFR_CIG = 76;
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int TIPO_DECIMALE = 5;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The event of number `numero` of the payslip's month and INPS position into `evento`: 1 read.
int leggiEvento(const char* busta, int numero, char* evento) {
    // The key joins year, month and INPS position of the payslip with the event number. `evento`
    // is cleared and filled for the archive's full record length, so it must be at least that
    // long. An archive that does not open and an event not found both give -1.
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) return -1;
    const std::span<char> r(evento, static_cast<std::size_t>(eventi.lunghezzaRecord()));
    std::fill(r.begin(), r.end(), '\0');
    pds::setIntero(evento, ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(evento, ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(evento, ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(evento, ec::EC_EVENTO, numero);
    return eventi.leggiEsatto(r) == 0 ? 1 : -1;
}

}  // namespace

// Year 0 selects the same archive path that sbQuotaTfrOreCig asks for.
int fnLeggiEventoCIG_AssociatoAllaCausale(int azienda, int causale, const char* busta, int modo,
                                          const char* rbuste, char* evento) {
    return fnLeggiEventoCIG_AssociatoAllaCausaleExt(azienda, causale, busta, modo, rbuste, evento,
                                                    0);
}

int fnLeggiEventoCIG_AssociatoAllaCausaleExt(int /*azienda*/, int causale, const char* busta,
                                             int /*modo*/, const char* rbuste, char* evento,
                                             int annoArchivio) {
    // The item's definition decides where its link is looked for, so without it the search ends at
    // once.
    std::vector<char> definizione(2048, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', "/usr/pag/base/causa",
                                            definizione.data(), 0) != 1)
        return -1;
    const std::string_view classe = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
    // "SOLID" matches as a prefix, with whatever follows it, while "SOLFIG" must match in full.
    if (classe.starts_with("SOLID") || classe == "SOLFIG") {
        if (rbuste == nullptr) return -1;
        // The result tells which slot holds the item: 1 to 3 for the fund slots, 4 for the SOLFIG
        // one. An item in the second slot gives 2, with the event number taken from that same
        // slot. The first match wins, and the SOLFIG slot is tried only when the three before it
        // fail.
        int legame = -1;
        int numero = 0;
        for (int i = 0; i < 3 && legame < 0; ++i)
            if (pds::intero(rbuste, rb::RB_CAUSALE_FONDO, i) == causale) {
                legame = i + 1;
                numero = pds::intero(rbuste, rb::RB_EVENTO_FONDO, i);
            }
        if (legame < 0 && pds::intero(rbuste, rb::RB_CAUSALE_SOLFIG) == causale) {
            legame = 4;
            numero = pds::intero(rbuste, rb::RB_EVENTO_SOLFIG);
        }
        if (legame < 0) return -1;
        // A null `evento` asks for the link alone, so the event archive is not opened.
        if (evento != nullptr && leggiEvento(busta, numero, evento) != 1) return -1;
        return legame;
    }
    char percorso[LUNGHEZZA_PERCORSO];
    // The data file is looked for on disk first, so a missing archive gives -1 without a read
    // being tried.
    if (fnPathArchivioEvCigBs(annoArchivio, percorso) == 0 ||
        !std::filesystem::exists(env::percorsoReale(std::string(percorso) + ".dat")))
        return -1;
    std::vector<char> legame(2048, '\0');
    const int letto = fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data());
    // A read other than 1 goes back to the caller unchanged, which is why the failure test has to
    // be "less than 1" and not a comparison with -1.
    if (letto != 1 || evento == nullptr) return letto;
    return leggiEvento(busta, pds::intero(legame.data(), pds::evcigbs::EB_EVENTO), evento) == 1
               ? letto
               : -1;
}

void sbCalcolaQuotaTfrCig(CalcoloBustaContext* ctx, const char* oreCig, char* busta,
                          char* altriDati) {
    const char* a = ctx->anagraficaDipendente;
    const char* nc = ctx->datiNuovoConguaglio;
    const int f = CAMPO_LOG_TFR_CIG;
    char ore[7] = {};
    // 1. The hours: those the user entered, else the CIG hours up to the contract's (or the
    // part-timer's monthly) hours.
    if (!dec(nc, ab::AB_NC_ORE_QUOTA_TFR).zero()) {
        // Hours entered by hand are taken as they are, without the limit applied in the other
        // branch.
        movebyte_log(ctx, f, "&", ore, testoLog("Ore quota"),
                     pds::posto(nc, ab::AB_NC_ORE_QUOTA_TFR), testoLog("Ore quota"), 7);
    } else {
        const bool partTime = lettera(busta, bu::BU_PART_TIME) == 'P';
        // Field and record have to be chosen together, since the limit lies in the payslip for a
        // part-timer and in the employee's master otherwise. With a limit of 173, 180 CIG hours
        // become 173 and 120 stay 120; at exactly 173 the figure is the same and only the log
        // wording changes.
        const pds::Campo& limite = partTime ? bu::BU_ORE : dip::DIP_ORE_TEMPO_PIENO;
        const char* record = partTime ? busta : a;
        const bool contratto = leggi(oreCig) >= dec(record, limite);
        movebyte_log(ctx, f, "&", ore,
                     testoLog(contratto ? (partTime ? "Ore mensili PT" : "Ore contrattuali")
                                        : "Ore causale CIG"),
                     contratto ? pds::posto(record, limite) : oreCig,
                     testoLog(contratto ? (partTime ? "Ore mensili PT" : "Ore contrattuali")
                                        : "Ore causale CIG"),
                     7);
    }
    // 2. At the hourly pay.
    char importoOre[7] = {};
    // At an hourly pay of 13.50, 100 hours make 1,350.00, and the coefficient 13.5 below brings
    // them to 100.00.
    mul_buf_log(ctx, f, "&", ore, testoLog("Ore"), pds::posto(busta, bu::BU_PAGA_ORARIA),
                testoLog("Retribuzione oraria"), importoOre, testoLog(""));
    // 3. Divided by the contract's TFR coefficient (13.5 when the contract gives none).
    char coefficiente[7] = {};
    // The default stands both when the contract cannot be read and when its coefficient is zero,
    // so a missing contract does not stop the calculation here.
    Dec::daScalato(1350000).salva(coefficiente, 7);
    std::vector<char> contratto(2048, ' ');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(a, dip::DIP_CONTRATTO), 2);
    pds::setLettera(contratto.data(), pds::tabco::TC_LIVELLO, lettera(a, dip::DIP_LIVELLO));
    if (fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 0) == 1 &&
        !dec(contratto.data(), pds::tabco::TC_COEFFICIENTE_TFR).zero())
        std::memcpy(coefficiente, pds::posto(contratto.data(), pds::tabco::TC_COEFFICIENTE_TFR), 7);
    char quota[7] = {};
    div_buf_log(ctx, f, "&", importoOre, testoLog(""), coefficiente,
                testoLog("Coefficiente calcolo TFR"), quota, testoLog(""));
    // The quota is rounded before the pension-fund part is taken off, and the difference is
    // rounded again below.
    ArrotondLire_Euro_log(ctx, f, "&", quota, testoLog(""), 0,
                          valoriModulo().flagValuta != 0 ? 1 : 0);
    // 4. Net of the payslip's pension-fund part, never below zero.
    char* destinazione = pds::posto(altriDati, ab::AB_IMPORTO_CIG_STRAORDINARIA);
    // From here the steps write straight into `altriDati` and carry the "@" mark, while those on
    // local buffers carry "&".
    meno_dec_log(ctx, f, "@", quota, testoLog(""), pds::posto(busta, bu::BU_CONTRIBUTO_FONDO),
                 testoLog("Fondo pensione"), destinazione, testoLog(""));
    ArrotondLire_Euro_log(ctx, f, "@", destinazione, testoLog(""), 0,
                          valoriModulo().flagValuta != 0 ? 1 : 0);
    // A quota of 100.00 less 120.00 of fund would leave -20.00, which is set to zero.
    if (leggi(destinazione) < Dec{})
        cfinit_log(ctx, f, "@", destinazione, testoLog(""), 7, TIPO_DECIMALE);
}

void sbQuotaTfrOreCig(CalcoloBustaContext* ctx, char* altriDati) {
    char percorso[LUNGHEZZA_PERCORSO];
    // Without an archive path, or without the calculation flag on the payslip, `altriDati` keeps
    // what it had.
    if (fnPathArchivioEvCigBs(0, percorso) == 0) return;
    char* busta = ctx->recordBusta;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') return;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char ore[7] = {};
    std::vector<char> evento(2048, '\0');
    std::vector<char> legame(2048, '\0');
    // The index is tested before the row is read, and the first row without a code ends the list.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (!unaDelle(r, {"CIGST", "CIGSS", "CGSFI"})) continue;
        const int causale = codiceRiga(ctx, n);
        if (fnLeggiEventoCIG_AssociatoAllaCausale(azienda, causale, busta, 0, ctx->recordRBuste,
                                                  evento.data()) < 1)
            continue;
        // Both conditions on the event must hold; otherwise the row's hours stay out of the total.
        if (lettera(evento.data(), ec::EC_SISTEMA_MARZO_2017) != 'X' ||
            pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE) != "54")
            continue;
        if (fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data()) != 1) continue;
        // Hours are summed over the rows so that the limit applies once to the total: rows of 100
        // and 90 make 190, which a limit of 173 then cuts.
        aggiungi(ore, quantita(r));
    }
    // With no qualifying hours nothing is calculated, so hours entered by hand take effect only
    // when at least one row has passed the tests above.
    if (!leggi(ore).zero()) sbCalcolaQuotaTfrCig(ctx, ore, busta, altriDati);
}

}  // namespace kal::payslip
