/*
 * Builds the fund's share of the reference pay from three parts: a share of the fund's payments, a
 * percentage of the pay elements, and the rows that carry a percentage of their own.
 * fnQuotaCassaEdileRetribuzione reads the two table records first, then has
 * sbSommaElementiRetributivi total the elements by kind. Under the old calculation it passes the
 * kind 'A' total to sbVersamentiCassaEdile, which may call the summing again with a mask taken
 * from a table entry. The parts are stored in the work record, and the payslip rows used for the
 * third part are marked in place.
 */
#include "payslip_engine/cig/quota_cassa_edile_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/quota_cassa_edile_cig.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace tce = pds::tabcae;

constexpr const char* ARCHIVIO_TABCAE = "/usr/pag/base/tabcae";

// Positions 0 to 3 select the four fixed elements, position 4 the header rows and position 5 the
// body rows.
constexpr const char* MASCHERA_INTERA = "111111";

// The reference pay takes fifteen per cent of the fund's payments.
constexpr int PERCENTUALE_VERSAMENTI = 15;

// The work record's three fund shares.
constexpr int QUOTA_RIGHE = 0, QUOTA_VERSAMENTI = 1, QUOTA_ELEMENTI = 2;

bool definizione(int causale, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, record, 0) == 1;
}

// The row's item counts for the pay elements of kind `tipo` by its fund code.
bool codiceDelTipo(const char* def, char tipo) {
    const char c = pds::lettera(def, ca::CA_CLASSE_CASSA_EDILE);
    // Class '1' counts for both kinds, '2' for 'G' only, and '3' and '4' for 'A' only.
    if (tipo == 'A') return c == '1' || c == '3' || c == '4';
    if (tipo == 'G') return c == '1' || c == '2';
    return false;
}

// The rows of `tipoRiga` whose item is of the kind; the body rows only when they count for the
// reference pay.
Dec righeDelTipo(CalcoloBustaContext* ctx, char tipoRiga, char tipo) {
    Dec totale;
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    // The rows are read as a list packed from the front: the first one with code 0 ends it.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = ctx->righeCausali[n];
        if (pds::lettera(r, rcb::RCB_TIPO) != tipoRiga ||
            !definizione(codiceRiga(ctx, n), def.data()))
            continue;
        // Header rows skip this test; they need only the right class.
        if (tipoRiga == 'C' && pds::lettera(def.data(), ca::CA_575) != 'S') continue;
        if (codiceDelTipo(def.data(), tipo)) totale += importo(r);
    }
    return totale;
}

// Field `campo` of payment entry `voce` of the fund table.
const char* voce(const char* tabella, int v, int campo) {
    return tabella + labor::svc5::getSpzVersamentiTabCE_W32(v, campo);
}

char carattere(const char* tabella, int v, int campo) {
    return *voce(tabella, v, campo);
}

Dec decimale(const char* tabella, int v, int campo) {
    return Dec::carica(voce(tabella, v, campo), 7);
}

// The selectors of one of an entry's two shares.
struct Quota {
    // These are field numbers inside a payment entry, not values. They are resolved through
    // carattere and decimale, so one loop body can serve both shares.
    int flag, aliquota, alternativa, base, maschera, unita;
    // The base letters that make the share a percentage of the pay elements; any other letter
    // makes it an amount per unit.
    const char* basiPercentuali;
    // The entry fields that supply the first five characters of a mask for
    // sbSommaElementiRetributivi.
    int posizioniMaschera[5];
};

constexpr Quota PRIMA{18, 2, 30, 22, 4, 24, "PS", {6, 8, 10, 12, 14}};

constexpr Quota SECONDA{17, 1, 29, 21, 3, 23, "PCSO", {5, 7, 9, 11, 13}};

}  // namespace

// Sums the selected fixed elements and header rows, scales them twice through
// sbProporzionaImportoMensile, then adds the body rows unscaled. For an hourly employee, 1730 over
// 173 full-time hours with 160 hours in the month gives 1600, and a period of 80 of those hours
// gives 800.
void sbSommaElementiRetributivi(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                                const char* anagrafica, const char* busta, char* totale, char tipo,
                                const char* maschera, int senzaLog) {
    (void)senzaLog;
    // 1.
    Dec somma;
    const pds::Campo* const elementi[] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA, &bu::BU_SCATTI,
                                          &bu::BU_SUPERMINIMO};
    for (int i = 0; i < 4; ++i)
        if (maschera[i] == '1') somma += dec(busta, *elementi[i]);
    // 2.
    if (maschera[4] == '1') somma += righeDelTipo(ctx, 'T', tipo);
    // 3. To the month's working time, then to the period.
    int dm = 0, dp = 0;
    char hm[7] = {}, hp[7] = {}, cdm[7], cdp[7], s[7];
    // The final 1 makes the period run between hiring and termination dates that fall in the
    // month, not between the payslip's period dates. When the period start has no year the call
    // returns without writing hm and hp, so they need their initial value.
    sbGiorniOreLavorabiliMese(ctx, calendario, ditta, anagrafica, busta, &dm, &dp, hm, hp, 1);
    Dec::daIntero(dm).salva(cdm, 7);
    Dec::daIntero(dp).salva(cdp, 7);
    somma.salva(s, 7);
    const char* orePartTime = pds::posto(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
    // The amount in s is changed in place. The null work record keeps the divisor and multiplier
    // of this sum from being stored, which would otherwise affect later readers of those two
    // fields.
    sbProporzionaImportoMensile(
        ctx, anagrafica, busta, nullptr, s, pds::posto(anagrafica, di::DIP_ORE_MENSILI), cdm,
        pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO), hm, orePartTime, 0, 0);
    const core::DataCivile da = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const core::DataCivile a = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
    const bool meseIntero = da.giorno == 1 && a.anno == da.anno && a.mese == da.mese &&
                            a.giorno == core::giorniNelMese(a.anno, a.mese);
    // Over a whole calendar month the first step already gives the result. Otherwise its divisor
    // and multiplier move on: the month's days and hours become the divisor, the period's the
    // multiplier.
    if (!meseIntero)
        sbProporzionaImportoMensile(ctx, anagrafica, busta, nullptr, s, cdm, cdp, hm, hp,
                                    orePartTime, 0, 0);
    // Body rows are added after this point, so they enter at their full amount and are not reduced
    // to the month or the period.
    somma = leggi(s);
    // 4.
    if (maschera[5] == '1') somma += righeDelTipo(ctx, 'C', tipo);
    somma.salva(totale, 7);
}

// Walks the payment entries and, in each one, its two shares as described by PRIMA and SECONDA. A
// share adds either a percentage of the pay elements or a rate times the hours or days; the sum of
// them all goes into totale.
void sbVersamentiCassaEdile(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                            const char* anagrafica, const char* busta, const char* tabella,
                            const char* elementiA, char* totale, const char* orePeriodo,
                            const char* oreGiorno, char modo, int senzaLog) {
    Dec somma;
    char h[7];
    fnOreCalendarioAziendale(ctx, ditta, anagrafica, busta, h);
    const Dec oreMese = leggi(h);
    const Dec ore = leggi(orePeriodo);
    const char scelta = pds::lettera(busta, bu::BU_MODO_CASSA_EDILE);
    const std::string_view categorie(pds::posto(anagrafica, di::DIP_CATEGORIE_CASSA_EDILE), 20);
    for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v) {
        for (const Quota& q : {PRIMA, SECONDA}) {
            const Dec ordinaria = decimale(tabella, v, q.aliquota);
            const Dec alternativa = decimale(tabella, v, q.alternativa);
            // A share counts only when its flag is '1' and at least one of its two rates is set.
            if (carattere(tabella, v, q.flag) != '1' || (ordinaria.zero() && alternativa.zero()))
                continue;
            // The rate: the ordinary one, or by the payslip's choice when the entry offers the
            // alternative; a choice the payslip does not make keeps the ordinary rate.
            Dec aliquota = ordinaria;
            if (carattere(tabella, v, 25) != '0' && !alternativa.zero()) {
                // Choice '2' takes the alternative outright; choice '3' takes it only while the
                // company's month hours do not exceed the threshold. With a threshold of 150, a
                // month of 150 hours takes the alternative and one of 151 keeps the ordinary rate.
                if (scelta == '2' ||
                    (scelta == '3' && !(oreMese > dec(tabella, tce::TCE_SOGLIA_ORE))))
                    aliquota = alternativa;
            }
            const char base = carattere(tabella, v, q.base);
            // strchr also matches the string's terminator, so an empty base field would pass as a
            // percentage base without the second test.
            if (std::strchr(q.basiPercentuali, base) != nullptr && base != '\0') {
                Dec imponibile = leggi(elementiA);
                // Only '0' here makes the entry use its own selection of elements; any other
                // character keeps the total received in elementiA.
                if (carattere(tabella, v, q.maschera) == '0') {
                    char m[7];
                    for (int i = 0; i < 5; ++i)
                        m[i] = carattere(tabella, v, q.posizioniMaschera[i]);
                    // The body rows stay out of an entry's own selection, whatever its other five
                    // positions say.
                    m[5] = '0';
                    m[6] = '\0';
                    char e[7];
                    sbSommaElementiRetributivi(ctx, calendario, ditta, anagrafica, busta, e, 'A', m,
                                               senzaLog);
                    imponibile = leggi(e);
                }
                somma += perc(imponibile, aliquota);
                continue;
            }
            // Amounts per unit apply only when the entry's 20 bytes equal the employee's, padding
            // included. Percentage shares have already moved on by now, so they apply whatever the
            // category.
            if (std::string_view(voce(tabella, v, 0), 20) != categorie) continue;
            Dec importoUnita;
            // 'H' multiplies the rate by the period hours, 'G' by those hours turned into days,
            // and any other unit adds nothing. At rate 3, with 80 hours and 8 a day, 'G' gives 30,
            // and mode 'P' brings it to 60.
            const char u = carattere(tabella, v, q.unita);
            if (u == 'H')
                importoUnita = aliquota * ore;
            else if (u == 'G')
                importoUnita = aliquota * dividi(ore, leggi(oreGiorno));
            somma += importoUnita;
            if (modo == 'P') somma += importoUnita;
        }
    }
    somma.salva(totale, 7);
}

// Adds up payments share, elements share and row shares in e. Both table records must be read
// before the work record or a row is touched, so a failed read leaves those as they were.
int fnQuotaCassaEdileRetribuzione(CalcoloBustaContext* ctx, const char* calendario,
                                  const char* ditta, const char* anagrafica, const char* busta,
                                  char* lavoro, char* quota, const char* orePeriodo, int senzaLog) {
    // 1.
    Dec{}.salva(quota, 7);
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    // The quota already holds zero here, so this return and the two for a missing table record
    // leave a defined result.
    if (codice == 0) return 0;
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0'), seconda(DIMENSIONE_RECORD, '\0');
    if (const int letto = labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_PRINCIPALE,
                                                              ARCHIVIO_TABCAE, tabella.data(), 1);
        letto != 1)
        return letto;
    if (const int letto = labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_SECONDO,
                                                              ARCHIVIO_TABCAE, seconda.data(), 1);
        letto != 1)
        return letto;
    // 2.
    char eg[7] = {}, ea[7] = {};
    // The kind 'G' total is the base of step 4 under either calculation; the kind 'A' total below
    // is needed only by the old one.
    sbSommaElementiRetributivi(ctx, calendario, ditta, anagrafica, busta, eg, 'G', MASCHERA_INTERA,
                               senzaLog);
    const bool nuovo =
        fnIsNuovoCalcoloContributiCassaEdileControlloVersione(
            busta, ctx->datiBusteCE, std::atoi(ctx->codiceDittaTesto), ctx->modoCalcolo) != 0;
    if (!nuovo)
        sbSommaElementiRetributivi(ctx, calendario, ditta, anagrafica, busta, ea, 'A',
                                   MASCHERA_INTERA, senzaLog);
    // 3.
    Dec e;
    // Without 'S' the payments part stays zero and is still written, replacing any earlier value
    // in the work record.
    if (pds::lettera(tabella.data(), tce::TCE_MAGGIORAZIONE) == 'S') {
        if (nuovo) {
            e = perc(dec(lavoro, ab::AB_NC_RETRIBUZIONE_FISSA_CIG),
                     dec(tabella.data(), tce::TCE_ALIQUOTA_VERSAMENTI));
        } else {
            char v[7];
            sbVersamentiCassaEdile(ctx, calendario, ditta, anagrafica, busta, tabella.data(), ea, v,
                                   orePeriodo, pds::posto(busta, bu::BU_ORE_GIORNALIERE), 'P',
                                   senzaLog);
            // Payments of 200 put 30 into the reference pay.
            e = perc(leggi(v), Dec::daIntero(PERCENTUALE_VERSAMENTI));
        }
    }
    pds::setDec(lavoro, ab::AB_NC_RIFERIMENTO_CIG_ALTRI, e, QUOTA_VERSAMENTI);
    // 4.
    const Dec aggiuntiva = dec(seconda.data(), tce::TCE3_PERC_AGGIUNTIVA);
    // The additional percentage of the second record wins when it is set; the main record's is the
    // fallback. The two are never added together.
    const Dec p = dec(tabella.data(), tce::TCE_PERC_GRATIFICA) +
                  (aggiuntiva.zero() ? dec(tabella.data(), tce::TCE_PERC_AGGIUNTIVA) : aggiuntiva);
    const Dec s = perc(leggi(eg), p);
    e += s;
    pds::setDec(lavoro, ab::AB_NC_RIFERIMENTO_CIG_ALTRI, s, QUOTA_ELEMENTI);
    // 5.
    Dec righe;
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        char* r = ctx->righeCausali[n];
        if (!definizione(codiceRiga(ctx, n), def.data())) continue;
        // A header row is taken whatever its CA_575; any other row needs 'S' there.
        if (pds::lettera(r, rcb::RCB_TIPO) != 'T' && pds::lettera(def.data(), ca::CA_575) != 'S')
            continue;
        const char fondo = pds::lettera(def.data(), ca::CA_CLASSE_CASSA_EDILE);
        const Dec percentuale = dec(def.data(), ca::CA_ALIQUOTA_CASSA_EDILE);
        // Only classes '4' and '5' carry a percentage of their own. Class '4' also belongs to kind
        // 'A', so such a row can count in the payments base as well as here.
        if ((fondo != '4' && fondo != '5') || percentuale.zero()) continue;
        const Dec quotaRiga = perc(importo(r), percentuale);
        // The mark and the share are written on the payslip row itself, so they outlast this call.
        pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, 'E');
        setDec(r, rcb::RCB_LAVORO_360, quotaRiga);
        righe += quotaRiga;
    }
    // The rows' part is added to what the work record already holds, while the other two parts
    // replace theirs. The returned quota takes only the rows found in this call.
    pds::setDec(lavoro, ab::AB_NC_RIFERIMENTO_CIG_ALTRI,
                pds::dec(lavoro, ab::AB_NC_RIFERIMENTO_CIG_ALTRI, QUOTA_RIGHE) + righe,
                QUOTA_RIGHE);
    e += righe;
    e.salva(quota, 7);
    return 0;
}

}  // namespace kal::payslip
