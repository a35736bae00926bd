#include "filing_engine/employees/retribuzione_contrattuale.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tco = pds::tabco;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr const char* TABCO = "/usr/pag/base/tabco";
// Contract record '4' + code + 'M': monthly, hourly and hourly-contract amounts, hourly flag.
constexpr int TC_IMPORTO_MENSILE = 44;
constexpr int TC_IMPORTO_ORARIO = 51;
constexpr int TC_PAGA_ORARIA = 58;
constexpr int TC_FLAG_ORARIO = 72;
// Level record '1' + level code + letter: the monthly hours and the hours of the hourly pay.
constexpr int TL_ORE_MESE = 72;
constexpr int TL_ORE_PAGA = 100;
// Employee record.
constexpr int DIP_CODICE_CONTRATTO = 256;
constexpr int DIP_RETRIBUZIONE_BUSTA = 530;
// New-adjustment data.
constexpr int NC_ORE = 78;
constexpr int NC_PAGA_ORARIA = 279;
constexpr int NC_ORE_MESE = 517;
constexpr int NC_ORE_RIPARTITE = 2062;
// Pay-item definition: month-bound flag.
constexpr int CA_VOCE_MENSILE = 575;
// tele_r: the theoretical pay.
constexpr int TR_RETRIBUZIONE_TEORICA = 800;

Dec dec(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}

bool leggiTabco(char tipo, const char* codice, char livello, std::vector<char>& record) {
    record.assign(LUNGHEZZA_RECORD, ' ');
    record[tco::TC_TIPO.offset] = tipo;
    std::memcpy(record.data() + tco::TC_CONTRATTO.offset, codice, 2);
    record[tco::TC_LIVELLO.offset] = livello;
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, tipo, TABCO, record.data(), 1) == 1;
}

bool codiceVuoto(const char* codice) {
    return (codice[0] == ' ' || codice[0] == '\0') && (codice[1] == ' ' || codice[1] == '\0');
}

// The hours of the month of a part-time worker: his own hours (305) or the adjustment's, with the
// positive month-bound holiday items added and the negative partial-leave items taken away
// (which adds their size), in hours.
Dec oreMesePartTime(const char* dipendente, const char* busta, const char* nuovoConguaglio) {
    Dec ore;
    const char tipo = dipendente[pds::dip::DIP_TIPO_PART_TIME.offset];
    if (tipo == 'I')
        ore = dec(dipendente, pds::dip::DIP_305.offset);
    else if (tipo == 'R')
        ore = dec(nuovoConguaglio, NC_ORE_RIPARTITE);
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), 1, 0) != 0) return ore;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    const Dec oreGiorno = dec(busta, bu::BU_ORE_GIORNALIERE.offset);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(voci.data() + cb::CB_CODICE.offset + 2 * i);
        if (codice < 1) break;
        if (voci[cb::CB_SEGNO.offset + i] != 'C') continue;
        if (fnLeggiCausa(codice, causa.data()) != 1 || causa[CA_VOCE_MENSILE] != 'S') continue;
        const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset, 6);
        Dec quantita = dec(voci.data(), cb::CB_QUANTITA.offset + LD * i);
        if (causa[pds::causa::CA_UNITA.offset] != 'H') quantita = quantita * oreGiorno;
        const std::string_view cinque = classe.substr(0, 5);
        if ((cinque == "FECSO" || cinque == "FERSO" || cinque == "FERET") && quantita.segno() > 0)
            ore += quantita;
        else if (classe == "ASTFRP" && quantita.segno() < 0)
            ore -= quantita;
    }
    return ore;
}

}  // namespace

int fnIsTabcoImportoOrario(const char* contratto) {
    if (contratto == nullptr) return 0;
    return contratto[TC_FLAG_ORARIO] == 'S' && !dec(contratto, TC_IMPORTO_ORARIO).zero() ? 1 : 0;
}

void sbRetribuzioneContrattuale(const char* dipendente, const char* busta,
                                const char* nuovoConguaglio, char* teleR) {
    if (dipendente == nullptr || busta == nullptr || nuovoConguaglio == nullptr || teleR == nullptr)
        return;
    if (busta[bu::BU_GENERE.offset] != 'A' || codiceVuoto(dipendente + DIP_CODICE_CONTRATTO))
        return;
    std::vector<char> contratto, livello;
    if (!leggiTabco('4', dipendente + DIP_CODICE_CONTRATTO, 'M', contratto)) return;
    const bool livelloLetto =
        leggiTabco('1', busta + bu::BU_CONTRATTO.offset, busta[bu::BU_LIVELLO.offset], livello);
    const bool orario = fnIsTabcoImportoOrario(contratto.data()) == 1;
    const Dec mensile = dec(contratto.data(), TC_IMPORTO_MENSILE);
    const Dec importoOrario = dec(contratto.data(), TC_IMPORTO_ORARIO);
    const Dec pagaOraria = dec(contratto.data(), TC_PAGA_ORARIA);
    const bool retribuzioneBusta = dipendente[DIP_RETRIBUZIONE_BUSTA] == 'S';

    Dec x;
    if (!mensile.zero() && !importoOrario.zero() && !orario) {
        const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
        const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
        const core::DataCivile inizio = core::dataDaNumero(dal), fine = core::dataDaNumero(al);
        const bool meseIntero = inizio.anno != 0 && inizio.giorno == 1 &&
                                fine.anno == inizio.anno && fine.mese == inizio.mese &&
                                fine.giorno == core::giorniNelMese(fine.anno, fine.mese);
        if (meseIntero)
            x = mensile;
        else if (livelloLetto)
            x = importoOrario *
                Dec::dividi(dec(nuovoConguaglio, NC_ORE), dec(livello.data(), TL_ORE_MESE));
    } else if (!pagaOraria.zero() && orario) {
        x = livelloLetto ? Dec::dividi(dec(nuovoConguaglio, NC_PAGA_ORARIA) * importoOrario,
                                       dec(livello.data(), TL_ORE_PAGA))
                         : pagaOraria;
        Dec ore;
        if (retribuzioneBusta)
            ore = dec(nuovoConguaglio, NC_ORE_MESE);
        else if (busta[bu::BU_PART_TIME.offset] == 'P')
            ore = oreMesePartTime(dipendente, busta, nuovoConguaglio);
        x = x * ore;
    } else if (!pagaOraria.zero() && retribuzioneBusta) {
        x = pagaOraria * dec(nuovoConguaglio, NC_ORE_MESE);
    }
    if (x > dec(teleR, TR_RETRIBUZIONE_TEORICA)) x.salva(teleR + TR_RETRIBUZIONE_TEORICA, LD);
}

}  // namespace kal::filing
