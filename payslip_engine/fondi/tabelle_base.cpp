/*
 * Fills ctx->tabelle with the rates, codes and option characters of the payslip's period, taken
 * from the base table archives under /usr/pag/base. fnCaricaTabelleBase clears that block, then
 * runs the loaders in a fixed order: qualification, relief, rates, contract, sections, building
 * workers' fund, cost centre, accident table, pension fund and general table. Most steps share
 * ctx->recordLavoro as their read buffer, so values must be copied out before the next read. Table
 * reads give 1 for found, 0 for absent and a negative value for failure; a failure ends the load
 * with -1, while an absent table mostly leaves its items cleared.
 */
#include "payslip_engine/fondi/tabelle_base.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/fasce_settore.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/assoggettamento_cassa_edile.hpp"
#include "platform/labor/retribuzioni_convenzionali_livello.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace sg = pds::sgravi;
namespace tc = pds::tabco;
namespace ti = pds::tabina;
namespace te = pds::tabe;
namespace co = pds::costo;

// This archive, sgravi and tabrconv are opened directly with isam::ArchivioAperto; the other paths
// in this list are handed to fnLeggiTabellaBusta.
constexpr const char* ARCHIVIO_COSTO = "/usr/pag/base/costo";

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

constexpr const char* ARCHIVIO_TABINA = "/usr/pag/base/tabina";

// The same path is written out again in the message fnCaricaTabelleBase gives when the general
// table is absent, so a change here has to be made there too.
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";

constexpr const char* ARCHIVIO_TCOSOL = "/usr/pag/base/tcosol";

constexpr const char* ARCHIVIO_TABCAE = "/usr/pag/base/tabcae";

constexpr const char* ARCHIVIO_TABRCONV = "/usr/pag/base/tabrconv";

// Copies the seven stored bytes of a decimal as they are, with no conversion, so the target needs
// room for seven bytes; core::Dec::carica and salva work on the same form with length 7.
// `ripetizione` counts from 0 for fields that repeat within the record.
void copiaDec(char* verso, const char* record, const pds::Campo& campo, int ripetizione = 0) {
    std::memcpy(verso, pds::posto(record, campo, ripetizione), 7);
}

// A section record ('3' indemnities, '4' minimum pay) of the section code.
int leggiSezione(char tipo, int sezione, char lettera, char* record) {
    // The key travels in the record itself: the section number goes into the contract number field
    // and the letter into the level field, while both code arguments of the read stay 0. Whatever
    // the buffer held before is lost.
    std::memset(record, ' ', DIMENSIONE_RECORD);
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, sezione);
    pds::setLettera(record, tc::TC_LIVELLO, lettera);
    return fnLeggiTabellaBusta(0, 0, tipo, ARCHIVIO_TABCO, record, 0);
}

// Returns the result of the table read: 1 with `buffer` still holding the qualification, which the
// caller goes on to use, 0 when there is none, negative on failure. Nothing in `t` or in the
// new-adjustment record is touched unless the read gives 1.
int caricaQualifica(CalcoloBustaContext* ctx, TabellePeriodo& t, char* buffer) {
    const int codice = ctx->fonteIntestazione == 0
                           ? pds::intero(ctx->anagraficaDipendente, dip::DIP_QUALIFICA)
                           : pds::intero(ctx->recordBusta, bu::BU_QUALIFICA);
    // The message does not end the step: the read below is still tried with code 0, and its result
    // decides how the load goes on.
    if (codice == 0)
        fnMessaggioBusta(17, 23, 0, 12,
                         "Non \xe8 stata inserita la qualifica per il dipendente selezionato.");
    // The buffer is the shared working record, so it is zeroed before the payslip date is set in
    // it; otherwise bytes of an earlier read would go into this lookup.
    std::memset(buffer, 0, DIMENSIONE_RECORD);
    pds::setData(buffer, tq::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    const int rc = fnLeggiTabellaBusta(codice, 1, '2', ARCHIVIO_TABQU, buffer, 0);
    if (rc <= 0) return rc;
    std::memcpy(t.descrizioneQualifica, pds::posto(buffer, tq::TQ_DESCRIZIONE),
                sizeof t.descrizioneQualifica);
    char* conguaglio = ctx->datiNuovoConguaglio;
    // Sector and band are filled in only for calculation mode 0, and each only where the
    // new-adjustment record has 0, so a value already there wins over the qualification's. The two
    // flags are taken before the filling, because afterwards it could no longer be told where the
    // values came from.
    if (ctx->modoCalcolo == 0) {
        const bool senzaSettore = pds::intero(conguaglio, ab::AB_SETTORE) == 0;
        const bool senzaFascia = pds::intero(conguaglio, ab::AB_FASCIA) == 0;
        if (senzaSettore)
            pds::setIntero(conguaglio, ab::AB_SETTORE, pds::intero(buffer, tq::TQ_SETTORE));
        if (senzaFascia)
            pds::setIntero(conguaglio, ab::AB_FASCIA, pds::intero(buffer, tq::TQ_FASCIA));
        // A new base or additional payslip that takes its sector and band from the
        // qualification has them checked against the company's average workforce (a warning,
        // and from 2022 the band that holds the average).
        const char genere = pds::lettera(ctx->recordBusta, bu::BU_GENERE);
        if (senzaSettore && senzaFascia && (genere == 'B' || genere == 'A'))
            sbControllaForzaAziendaleMedia(ctx);
    }
    // The first of these two characters is looked at again at the end of fnCaricaTabelleBase: an
    // 'A' there, together with a fund code on the payslip, selects the other general rate.
    std::memcpy(t.codiceRetribuzioneQualifica, pds::posto(buffer, tq::TQ_70), 2);
    copiaDec(t.aliquotaQualifica, buffer, tq::TQ_RIFERIMENTO_PRIMO);
    copiaDec(t.percentualeQualifica, buffer, tq::TQ_PERCENTUALE_RIDUZIONE);
    // Two blanks mean that no contribution type has been set, and the qualification's is then
    // written into the new-adjustment record. Unlike sector and band, this happens in every
    // calculation mode.
    if (pds::testo(conguaglio, ab::AB_TIPO_CONTRIBUZIONE) == "  ")
        std::memcpy(pds::posto(conguaglio, ab::AB_TIPO_CONTRIBUZIONE),
                    pds::posto(buffer, tq::TQ_TIPO_CONTRIBUZIONE_BUSTA), 2);
    // Type "82" needs a percentage: when the qualification leaves it at 0, 50 is put in its place,
    // and a percentage such as 30 is kept. The test must follow the filling above, since the type
    // may have just come from the qualification.
    if (pds::testo(conguaglio, ab::AB_TIPO_CONTRIBUZIONE) == "82" &&
        core::Dec::carica(t.percentualeQualifica, 7) == core::Dec{})
        core::Dec::daIntero(50).salva(t.percentualeQualifica, 7);
    // Taken from the new-adjustment record and not from the qualification, so the period tables
    // hold the type in force after the filling above.
    std::memcpy(t.tipoContribuzione, pds::posto(conguaglio, ab::AB_TIPO_CONTRIBUZIONE), 2);
    return 1;
}

// The relief of the employee: 0 done (found or not), -1 the archive cannot be opened. `qualifica`
// is the qualification read for the period.
int caricaSgravi(CalcoloBustaContext* ctx, TabellePeriodo& t, const char* qualifica) {
    // The archive is opened even for an employee with no relief code, so a failure to open it
    // stops the load for every employee whose qualification was found.
    isam::ArchivioAperto sgravi(ARCHIVIO_SGRAVI, 'r', 'm');
    if (!sgravi) {
        sbErroreAperturaArchivio(ARCHIVIO_SGRAVI, sgravi.errore());
        return -1;
    }
    // The buffer takes its size from the opened archive, and the key is the type 'A' plus the
    // relief code of the employee's master record. Any result of the read other than 0 ends the
    // step with the relief rates left at 0.
    std::vector<char> record(static_cast<std::size_t>(sgravi.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), sg::SG_TIPO, 'A');
    pds::setIntero(record.data(), sg::SG_CHIAVE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_SGRAVIO));
    if (sgravi.leggiEsatto(record) != 0) return 0;
    // The rate goes into place 1 for relief code "45" and into place 0 for other codes. The field
    // is compared with its padding, so the two trailing blanks are part of the test.
    const int voce = pds::testo(record.data(), sg::SG_CODICE) == "45  " ? 1 : 0;
    const core::Dec propria = pds::dec(ctx->anagraficaDipendente, dip::DIP_ALIQUOTA_SGRAVIO);
    const core::Dec fissa = pds::dec(record.data(), sg::SG_ALIQUOTA);
    // The first rate that is not 0 wins: the employee's own, then the fixed rate of the relief
    // table, then a calculated one. With an own rate of 0 and a fixed rate of 10, 10 is stored and
    // the calculation is not reached.
    if (propria != core::Dec{}) {
        propria.salva(t.aliquotaSgravio[voce], 7);
    } else if (fissa != core::Dec{}) {
        fissa.salva(t.aliquotaSgravio[voce], 7);
    } else if (pds::dec(record.data(), sg::SG_ALIQUOTA_CALCOLATA) != core::Dec{}) {
        // The rate of the sector and band in force: the new-adjustment record's when it carries
        // both, else the qualification's. A rate the table cannot give stays 0; the INPS step
        // tells the user.
        const char* conguaglio = ctx->datiNuovoConguaglio;
        // Sector and band are replaced only as a pair, so that a sector from one source is never
        // joined to a band from the other. With sector 3 and band 0 in the new-adjustment record,
        // both stay those of the qualification.
        int settore = pds::intero(qualifica, tq::TQ_SETTORE);
        int fascia = pds::intero(qualifica, tq::TQ_FASCIA);
        if (pds::intero(conguaglio, ab::AB_SETTORE) != 0 &&
            pds::intero(conguaglio, ab::AB_FASCIA) != 0) {
            settore = pds::intero(conguaglio, ab::AB_SETTORE);
            fascia = pds::intero(conguaglio, ab::AB_FASCIA);
        }
        const char* anagrafica = ctx->anagraficaDipendente;
        // The outcome of this check on the company and the employee is passed on to the rate
        // calculation below; the company code is held as text and has to be turned into a number
        // first.
        const int aspi = labor::files::fnLAVIsCondizioneAddizionaleAspiTDW32(
            std::atoi(ctx->codiceDittaTesto), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO));
        labor::files::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
            t.aliquotaSgravio[voce], settore, fascia, pds::posto(ctx->recordBusta, bu::BU_DATA),
            record.data(), aspi, pds::intero(ctx->recordBusta, bu::BU_ANNO),
            pds::lettera(anagrafica, dip::DIP_OPZIONE));
    }
    return 0;
}

// The rates of the rate table: both records 'A' and 'B' must exist; -1 stops the load.
int caricaAliquote(TabellePeriodo& t, int tabella) {
    namespace tb = pds::tabae;
    char a[DIMENSIONE_RECORD];
    char b[DIMENSIONE_RECORD];
    // A failure on either record gives -1, but an absent record gives 0: the load goes on with
    // these items still cleared. Both records are read before anything is copied, so the items are
    // never filled from one of them alone.
    const int rcA = fnLeggiTabellaBusta(tabella, 0, 'A', ARCHIVIO_TABAE, a, 0);
    if (rcA < 0) return -1;
    const int rcB = fnLeggiTabellaBusta(tabella, 0, 'B', ARCHIVIO_TABAE, b, 0);
    if (rcB < 0) return -1;
    if (rcA != 1 || rcB != 1) return 0;
    for (int i = 0; i < 12; ++i) {
        TabellePeriodo::VoceEnte& e = t.enti[i];
        copiaDec(e.aliquota, a, tb::TB_ALIQUOTA_ENTE, i);
        copiaDec(e.quotaLavoratore, a, tb::TB_ALIQUOTA_LAVORATORE, i);
        // The option characters lie in five blocks of twelve, one block per option and one place
        // per entry. Option 2 of entry 3 is therefore repetition 2 * 12 + 3 = 27.
        for (int k = 0; k < 5; ++k)
            e.opzioni[k] = pds::lettera(a, tb::TB_OPZIONE_ENTE, k * 12 + i);
        e.carattere931 = pds::lettera(a, tb::TB_CARATTERE_931, i);
        copiaDec(e.importo, a, tb::TB_IMPORTO_1111, i);
    }
    for (int i = 0; i < 10; ++i) {
        t.caratteriEnti[i][0] = pds::lettera(a, tb::TB_CARATTERE_1409, i);
        t.caratteriEnti[i][1] = pds::lettera(a, tb::TB_CARATTERE_1462, i);
        t.caratteriEnti[i][2] = pds::lettera(a, tb::TB_CARATTERE_1590, i);
    }
    for (int i = 0; i < 8; ++i) {
        TabellePeriodo::VoceAliquota& v = t.aliquote[i];
        // In record 'B' the seven amounts are separate fields that each repeat eight times, so `k`
        // chooses the field and `i` the repetition.
        for (int k = 0; k < 7; ++k)
            copiaDec(v.importi[k], b, tb::TB_IMPORTI_B[k], i);
        v.carattere = pds::lettera(b, tb::TB_B_CARATTERE, i);
        v.intero = pds::intero(b, tb::TB_B_INTERO, i);
        const int solidarieta = pds::intero(b, tb::TB_ALIQUOTA_TCOSOL, i);
        // An entry without a solidarity code is complete at this point, and no read is made for
        // it.
        if (solidarieta == 0) continue;
        char s[DIMENSIONE_RECORD];
        const int rc = fnLeggiTabellaBusta(solidarieta, 0, 'A', ARCHIVIO_TCOSOL, s, 1);
        if (rc < 0) return -1;
        // The code is stored only when its table was found, so a code other than 0 in the entry
        // means that the rate beside it was loaded. An absent table leaves both cleared and the
        // loop goes on; only a failed read ends the load.
        if (rc == 1) {
            v.codiceSolidarieta = solidarieta;
            copiaDec(v.aliquotaSolidarieta, s, pds::tcosol::TS_ALIQUOTA);
        }
    }
    return 0;
}

using CassaEdile = TabellePeriodo::CassaEdilePeriodo;

namespace tce = pds::tabcae;
namespace s5 = labor::svc5;

// The fund items as the set-up leaves them before any table is read: amounts 0, characters
// blank, the five options "N".
void azzeraCassaEdile(CassaEdile& ce) {
    // The zero fill has to come first, because the blanks and the 'N' options are laid over it.
    // These values are also what stays when the payslip has no fund code or its table does not
    // exist.
    std::memset(&ce, 0, sizeof ce);
    std::memset(ce.caratteri, ' ', sizeof ce.caratteri);
    std::memset(ce.opzioni, 'N', sizeof ce.opzioni);
    std::memset(ce.caratteriNuovoCalcolo, ' ', sizeof ce.caratteriNuovoCalcolo);
    ce.carattereTabellaAnagrafica = ' ';
    for (CassaEdile::Versamento& v : ce.versamenti) {
        v.opzioneAliquota = ' ';
        std::memset(v.descrizione, ' ', sizeof v.descrizione);
        std::memset(v.caratteri, ' ', sizeof v.caratteri);
        std::memset(v.assoggettamento, ' ', sizeof v.assoggettamento);
        std::memset(v.caratteriAssoggettamento, ' ', sizeof v.caratteriAssoggettamento);
        std::memset(v.altriCaratteri, ' ', sizeof v.altriCaratteri);
    }
    for (CassaEdile::VoceCausale& c : ce.causali)
        c.carattere = ' ';
    ce.carattere703 = ' ';
}

// A payment item's field of the fund table, where the payroll services place it.
const char* campoVersamento(const char* tabella, int voce, int campo) {
    // The payroll service gives an offset from the start of the record for an item counted from 0
    // and a field number of its own numbering. The pointer leads into the caller's buffer, so it
    // is good only as long as that buffer is.
    return tabella + s5::getSpzVersamentiTabCE_W32(voce, campo);
}

// The conventional pay of the fund table's conventional pay table for the worker's contract
// level: the valid-from date and the four values, or the items cleared when the table cannot be
// read, belongs to another contract or level kind, or holds no values valid at the pay period.
void caricaConvenzionaliCassaEdile(CalcoloBustaContext* ctx, CassaEdile& ce) {
    const char* a = ctx->anagraficaDipendente;
    isam::ArchivioAperto archivio(ARCHIVIO_TABRCONV, 'r', 'm');
    // The failures in this routine are told to the user and clear the conventional items, but they
    // do not end the load: nothing is returned, and caricaCassaEdile goes on with the rest of the
    // fund table.
    if (!archivio) {
        sbErroreAperturaArchivio(ARCHIVIO_TABRCONV, archivio.errore());
        sbAzzeraValoriConvenzionaliCassaEdile(ctx);
        return;
    }
    namespace tr = pds::tabrconv;
    // The key is the type 'C' and the conventional table code that caricaCassaEdile has already
    // put in `ce`; the rest of the record starts as zero bytes.
    std::vector<char> r(tr::tracciato.lunghezza, '\0');
    pds::setLettera(r.data(), tr::TR_TIPO, 'C');
    pds::setIntero(r.data(), tr::TR_CODICE, ce.codiceConvenzionale);
    if (const int rc = archivio.leggiEsatto(r); rc != 0) {
        char testo[200];
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: %s", rc,
                      ARCHIVIO_TABRCONV);
        sbErroreBusta(99, testo);
        sbAzzeraValoriConvenzionaliCassaEdile(ctx);
        return;
    }
    const int32_t decorrenza = pds::data(r.data(), tr::TR_DECORRENZA);
    // The contract is compared byte by byte over the whole field and the level kind as a single
    // letter; a difference in either one means the table is not the worker's.
    if (std::memcmp(pds::posto(r.data(), tr::TR_CONTRATTO), pds::posto(a, dip::DIP_CONTRATTO),
                    tr::TR_CONTRATTO.lunghezza) != 0 ||
        pds::lettera(r.data(), tr::TR_LIVELLO) != pds::lettera(a, dip::DIP_LIVELLO) ||
        decorrenza == 0 || decorrenza < pds::data(ctx->recordBusta, bu::BU_DATA)) {
        sbAzzeraValoriConvenzionaliCassaEdile(ctx);
        return;
    }
    ce.dataConvenzionale = decorrenza;
    namespace acc = labor::accordi;
    // The structure names the worker's level to the lookup: the base folder, record type '2', the
    // contract code, the level kind and a letter that is 'A' for apprentices and 'N' for everyone
    // else.
    acc::StrutturaArchTabco s;
    acc::sbInizializzaStruttura_ArchTabcoW32(&s);
    acc::sbImpostaStruttura_ArchTabcoW32(&s, "/usr/pag/base", '2',
                                         pds::intero(a, dip::DIP_QUALIFICA_COLLABORATORE),
                                         pds::lettera(a, dip::DIP_LIVELLO),
                                         pds::lettera(a, dip::DIP_APPRENDISTA) == 'A' ? 'A' : 'N');
    const int progressivo = pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO);
    s.Progressivo = progressivo;
    // A level with a progressive number is looked up by that number. With 0 the level text is
    // needed instead, so it is blanked to its full width and then filled, never beyond the shorter
    // of the two fields.
    if (progressivo == 0) {
        std::memset(s.TestoLivello, ' ', sizeof s.TestoLivello);
        std::memcpy(s.TestoLivello, pds::posto(a, dip::DIP_LIVELLO_QUALIFICA),
                    std::min(sizeof s.TestoLivello,
                             static_cast<std::size_t>(dip::DIP_LIVELLO_QUALIFICA.lunghezza)));
    }
    std::vector<char> livello(pds::tabcorcv::tracciato.lunghezza, '\0');
    // Only a result of 1 copies the four values; with any other they keep the zeros that
    // azzeraCassaEdile gave them.
    if (acc::fnLetturaBufferLivelloCassaEdileW32(&s, ce.codiceConvenzionale, progressivo,
                                                 livello.data()) == 1)
        for (int i = 0; i < 4; ++i)
            copiaDec(ce.valoriConvenzionali[i], livello.data(), pds::tabcorcv::TV_IMPORTI, i);
}

// The payment items of the main record; under the new contributions calculation the subjection
// characters come from the subjection group the item names, under the old one from the item.
void caricaVersamentiCassaEdile(CassaEdile& ce, const char* due, const char* tre,
                                bool nuovoCalcolo) {
    for (int n = 0; n < tce::VOCI_VERSAMENTO; ++n) {
        CassaEdile::Versamento& v = ce.versamenti[n];
        // These are field numbers in the payroll service's numbering, and their order here fixes
        // the place of each amount: field 30 goes to place 0 and field 2 to place 3.
        const int importi[4] = {30, 29, 1, 2};
        for (int k = 0; k < 4; ++k)
            std::memcpy(v.importi[k], campoVersamento(due, n, importi[k]), 7);
        v.opzioneAliquota = *campoVersamento(due, n, 25);
        std::memcpy(v.descrizione, campoVersamento(due, n, 0), sizeof v.descrizione);
        const int caratteri[4] = {17, 21, 23, 31};
        for (int k = 0; k < 4; ++k)
            v.caratteri[k] = *campoVersamento(due, n, caratteri[k]);
        if (nuovoCalcolo) {
            // Field 36 of the item is a character that the service turns into a group number.
            // Groups count from 1 but the offset routine counts from 0, hence `gruppo - 1`; a
            // result below 1 leaves the item's subjection characters blank and its values at 0.
            const int gruppo =
                s5::fnAssegnaNumeroAssoggettamentoCassaEdile_W32(*campoVersamento(due, n, 36));
            if (gruppo >= 1) {
                const auto campo = [&](int f) {
                    return due + s5::getSpzAssoggettamentiTabCE_W32(gruppo - 1, f);
                };
                // Each of the seven group fields fills two neighbouring characters: field 2 gives
                // places 0 and 1, field 8 places 12 and 13. That makes the same fourteen places
                // which the old calculation fills one by one, so the array has one shape under
                // both.
                for (int f = 2; f <= 8; ++f)
                    std::memset(v.assoggettamento + 2 * (f - 2), *campo(f), 2);
                std::memset(v.caratteriAssoggettamento, *campo(10), 2);
                // The group has a single value, which is given to both places; under the old
                // calculation only the first place is filled and the second stays 0.
                std::memcpy(v.valoriAssoggettamento[0], campo(9), 7);
                std::memcpy(v.valoriAssoggettamento[1], campo(9), 7);
            }
            // Here the places repeat the first three entries of `caratteri` and the other four
            // stay blank. Under the old calculation the seven places come from different fields,
            // so what a place holds depends on the calculation in use.
            const int altri[3] = {17, 21, 23};
            for (int k = 0; k < 3; ++k)
                v.altriCaratteri[k] = *campoVersamento(due, n, altri[k]);
        } else {
            // Fields 3 to 16 go one to one into places 0 to 13.
            for (int f = 3; f <= 16; ++f)
                v.assoggettamento[f - 3] = *campoVersamento(due, n, f);
            const int altri[7] = {27, 18, 19, 20, 22, 24, 28};
            for (int k = 0; k < 7; ++k)
                v.altriCaratteri[k] = *campoVersamento(due, n, altri[k]);
            std::memcpy(v.valoriAssoggettamento[0], campoVersamento(due, n, 33), 7);
            // The gratuity percentages come from the second record, which is a null pointer when
            // it was not found or not read; they then stay 0. The new calculation does not look at
            // that record here.
            if (tre != nullptr) {
                std::memcpy(v.percentualiGratifica[0], campoVersamento(tre, n, 34), 7);
                std::memcpy(v.percentualiGratifica[1], campoVersamento(tre, n, 35), 7);
            }
        }
    }
}

// The fund table of the payslip's fund code: 0 loaded (or no such table), -1 a table that
// cannot be read ends the load.
int caricaCassaEdile(CalcoloBustaContext* ctx, TabellePeriodo& t) {
    CassaEdile& ce = t.cassaEdile;
    // The fund code is taken from the payslip whatever the source of the header data is; the
    // employee's own code serves only for the one option read below.
    const int codice = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE);
    char due[DIMENSIONE_RECORD];
    if (codice == 0) {
        // The worker's own table still gives one option when the payslip carries none.
        const int proprio = pds::intero(ctx->anagraficaDipendente, dip::DIP_CASSA_EDILE);
        if (proprio == 0) return 0;
        const int rc =
            fnLeggiTabellaBusta(proprio, 0, tce::TIPO_PRINCIPALE, ARCHIVIO_TABCAE, due, 0);
        if (rc < 0) return -1;
        if (rc == 1) ce.carattereTabellaAnagrafica = pds::lettera(due, tce::TCE_SANICE_NEL_PAGATO);
        return 0;
    }
    const int rc = fnLeggiTabellaBusta(codice, 0, tce::TIPO_PRINCIPALE, ARCHIVIO_TABCAE, due, 0);
    if (rc < 0) return -1;
    if (rc == 0) return 0;

    // The two arrays run in step: entry i of `valori` is read at repetition i of `ripetizioni`.
    // Entries 6, 7 and 8 are thus the first three repetitions of one rate field, and entry 9 comes
    // from the second rate field.
    const pds::Campo* valori[10] = {&tce::TCE_SOGLIA_ORE, &tce::TCE_PERC_GRATIFICA,
                                    &tce::TCE_40,         &tce::TCE_PERC_ACCANTONAMENTO,
                                    &tce::TCE_587,        &tce::TCE_COEFFICIENTE_INFED,
                                    &tce::TCE_ALIQUOTE,   &tce::TCE_ALIQUOTE,
                                    &tce::TCE_ALIQUOTE,   &tce::TCE_ALIQUOTE_2};
    const int ripetizioni[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 0};
    for (int i = 0; i < 10; ++i)
        copiaDec(ce.valori[i], due, *valori[i], ripetizioni[i]);
    for (int i = 0; i < 3; ++i)
        ce.interi[i] = pds::intero(due, tce::TCE_601, i);
    const pds::Campo* caratteri[8] = {&tce::TCE_MAGGIORAZIONE,
                                      &tce::TCE_OPZIONE_PROSPETTO,
                                      &tce::TCE_OPZIONE_CARENZA,
                                      &tce::TCE_FESTIVI_INFORTUNIO,
                                      &tce::TCE_SENZA_GRATIFICA_MALATTIA,
                                      &tce::TCE_FASCE_NON_IN_INFORTUNIO,
                                      &tce::TCE_INIZIO_FASCE_INFORTUNIO,
                                      &tce::TCE_CARENZA_INFORTUNIO};
    for (int i = 0; i < 8; ++i)
        ce.caratteri[i] = pds::lettera(due, *caratteri[i]);
    // These characters follow the eight single ones, from place 8 on, so the field's length plus 8
    // must fit in `caratteri`.
    std::memcpy(ce.caratteri + 8, pds::posto(due, tce::TCE_RETFIG_IMPONIBILI),
                tce::TCE_RETFIG_IMPONIBILI.lunghezza);
    // The copy is measured by the target and replaces the 'N' set by azzeraCassaEdile, so the
    // table field must be at least as long as `opzioni`.
    std::memcpy(ce.opzioni, pds::posto(due, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE),
                sizeof ce.opzioni);
    ce.codiceConvenzionale = pds::intero(due, tce::TCE_TABELLA_CONVENZIONALE);
    // The sickness rates in force: the table's own when set, else the gratuity and provision
    // percentages.
    for (int i = 0; i < 2; ++i) {
        // Each rate is decided by itself. With own percentages of 0 and 4 and a gratuity
        // percentage of 10, the first rate becomes 10 and the second stays 4. The replacement
        // fields do not repeat, which is why they are read at repetition 0.
        const bool propria = !pds::dec(due, tce::TCE_PERCENTUALI_MALATTIA, i).zero();
        const pds::Campo& alternativa =
            i == 0 ? tce::TCE_PERC_GRATIFICA : tce::TCE_PERC_ACCANTONAMENTO;
        copiaDec(ce.aliquoteMalattia[i], due, propria ? tce::TCE_PERCENTUALI_MALATTIA : alternativa,
                 propria ? i : 0);
    }
    ce.fattore = 8;
    // The choice is made once and used twice, for the extra values just below and for the layout
    // of the payment items, so that both follow the same calculation.
    const bool nuovoCalcolo = fnIsNuovoCalcoloContributiCassaEdile(
                                  ctx->recordBusta, ctx->datiBusteCE,
                                  std::atoi(ctx->codiceDittaTesto), ctx->modoCalcolo) == 1;
    if (nuovoCalcolo) {
        copiaDec(ce.valoriNuovoCalcolo[0], due, tce::TCE_TOTALI, 4);
        copiaDec(ce.valoriNuovoCalcolo[1], due, tce::TCE_PERC_AGGIUNTIVA);
        std::memcpy(ce.caratteriNuovoCalcolo, pds::posto(due, tce::TCE_1996),
                    tce::TCE_1996.lunghezza);
        std::memcpy(ce.caratteriNuovoCalcolo + 2, pds::posto(due, tce::TCE_2012),
                    tce::TCE_2012.lunghezza);
    }

    // This has to come after the conventional table code has been copied from the main record,
    // since the lookup uses it as its key; 0 means that the fund has no such table.
    if (ce.codiceConvenzionale != 0) caricaConvenzionaliCassaEdile(ctx, ce);

    for (int k = 0; k < 3; ++k) {
        copiaDec(ce.aliquoteVoci[k][0], due, tce::TCE_OPZIONI, k);
        copiaDec(ce.aliquoteVoci[k][1], due, tce::TCE_756, k);
        copiaDec(ce.aliquoteVoci[k][2], due, tce::TCE_791, k);
    }

    char tre[DIMENSIONE_RECORD];
    // The payment items are loaded before the result of this read is judged, since the main record
    // is enough for most of them. An absent second record is no failure: the pay codes and the
    // additional percentage just stay cleared.
    const int rcTre = fnLeggiTabellaBusta(codice, 0, tce::TIPO_SECONDO, ARCHIVIO_TABCAE, tre, 0);
    caricaVersamentiCassaEdile(ce, due, rcTre == 1 ? tre : nullptr, nuovoCalcolo);
    if (rcTre < 0) return -1;
    if (rcTre == 1) {
        char causa[DIMENSIONE_RECORD];
        for (int k = 0; k < 12; ++k) {
            const int voce = pds::intero(tre, tce::TCE3_CAUSALI, k);
            // The list ends at the first 0, so codes after a gap are not looked at.
            if (voce == 0) break;
            // The pay code's record is read only to see that it exists; nothing is copied from it.
            // The entry keeps the place it has in the fund table, so an unknown code leaves a
            // cleared entry between filled ones.
            const int letta = fnLeggiTabellaBusta(voce, 0, ' ', ARCHIVIO_CAUSA, causa, 0);
            if (letta < 0) return -1;
            if (letta == 0) continue;  // the entry stays cleared
            CassaEdile::VoceCausale& c = ce.causali[k];
            c.codice = voce;
            copiaDec(c.valori[0], tre, tce::TCE3_48, k);
            copiaDec(c.valori[1], tre, tce::TCE3_258, k);
            copiaDec(c.valori[2], tre, tce::TCE3_578, k);
            c.interi[0] = pds::intero(tre, tce::TCE3_712, k);
            c.interi[1] = pds::intero(tre, tce::TCE3_742, k);
            c.carattere = pds::lettera(tre, tce::TCE3_CARATTERE_CAUSALE, k);
        }
        ce.carattere703 = pds::lettera(tre, tce::TCE3_703);
        // The second record's percentage goes before the main record's, which is used when the
        // second holds 0.
        const bool propria = !pds::dec(tre, tce::TCE3_PERC_AGGIUNTIVA).zero();
        copiaDec(ce.percentualeAggiuntiva, propria ? tre : due,
                 propria ? tce::TCE3_PERC_AGGIUNTIVA : tce::TCE_PERC_AGGIUNTIVA);
    }
    return 0;
}

}  // namespace

// Returns 0 when the load is complete and -1 when it was ended. After a -1 from a later step the
// tables filled before it stay in ctx->tabelle, so the caller must not take them for a full set.
int fnCaricaTabelleBase(CalcoloBustaContext* ctx, char* /*altriDati*/) {
    // The cost archive is opened before anything is cleared, though it is read only near the end:
    // if it cannot be opened, ctx->tabelle still holds what it held before the call.
    isam::ArchivioAperto costo(ARCHIVIO_COSTO, 'r', 'm');
    if (!costo) {
        sbErroreAperturaArchivio(ARCHIVIO_COSTO, costo.errore());
        return -1;
    }
    TabellePeriodo& t = ctx->tabelle;
    // The calendar month already seen is the one item that must outlive the clearing, so it is
    // saved here and put back once the block has been zeroed.
    const int meseVista = t.meseVistaCalendario;
    std::memset(&t, 0, sizeof t);
    // Texts and option characters must be blanks and not zero bytes, because a table that is not
    // found leaves them as they are set here.
    std::memset(t.descrizioneQualifica, ' ', sizeof t.descrizioneQualifica);
    std::memset(t.codiceRetribuzioneQualifica, ' ', sizeof t.codiceRetribuzioneQualifica);
    std::memset(t.tipoContribuzione, ' ', sizeof t.tipoContribuzione);
    std::memset(t.descrizioneContratto, ' ', sizeof t.descrizioneContratto);
    t.tipoContratto = ' ';
    t.carattereContratto1690 = ' ';
    t.opzioneGiornoInfortunio = ' ';
    t.carattereCentroCosto = ' ';
    t.meseVistaCalendario = meseVista;
    azzeraCassaEdile(t.cassaEdile);

    // The shared working record serves one table after another. The qualification has to be used
    // up, relief included, before leggiContratto overwrites it.
    char* buffer = ctx->recordLavoro;
    // A qualification that is not found does not end the load: the relief and the rates taken from
    // it are skipped and stay 0.
    const int qualifica = caricaQualifica(ctx, t, buffer);
    if (qualifica < 0) return -1;
    if (qualifica == 1) {
        if (caricaSgravi(ctx, t, buffer) < 0) return -1;
        // The employee rate of the qualification serves both categories of pay code (the second
        // for pay codes beginning 'A'); the two further rates are kept beside it.
        copiaDec(t.aliquoteCategorie[0], buffer, tq::TQ_ALIQUOTA_LAVORATORE);
        copiaDec(t.aliquoteCategorie[1], buffer, tq::TQ_ALIQUOTA_LAVORATORE);
        copiaDec(t.valoreQualifica916, buffer, tq::TQ_VALORE_916);
        copiaDec(t.valoreQualifica909, buffer, tq::TQ_ALIQUOTA_ECCEDENZA);
    }

    // The table code follows the same rule as the qualification code: from the employee's master
    // record when the header source is 0, else from the payslip.
    const int tabellaAliquote = ctx->fonteIntestazione == 0
                                    ? pds::intero(ctx->anagraficaDipendente, dip::DIP_SETTORE)
                                    : pds::intero(ctx->recordBusta, bu::BU_SETTORE);
    if (caricaAliquote(t, tabellaAliquote) < 0) return -1;

    const int contratto = leggiContratto(ctx, buffer, 0);
    if (contratto < 0) return -1;
    if (contratto == 1) {
        t.tipoContratto = pds::lettera(buffer, tc::TC_TIPO_PAGA);
        std::memcpy(t.descrizioneContratto, pds::posto(buffer, tc::TC_DESCRIZIONE),
                    sizeof t.descrizioneContratto);
        t.interoContratto = pds::intero(buffer, tc::TC_INTERO_1636);
        copiaDec(t.valoreContratto969, buffer, tc::TC_VALORE_969);
        copiaDec(t.valoreContratto1561, buffer, tc::TC_VALORE_1561);
        t.carattereContratto1690 = pds::lettera(buffer, tc::TC_CARATTERE_1690);
    }

    const int sezioneM = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI);
    const int sezioneI = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA);
    // Only a failed read matters here. Both sections go into the same buffer, the second over the
    // first, and this function copies nothing from either.
    if (leggiSezione('4', sezioneM, 'M', buffer) < 0) return -1;
    if (leggiSezione('3', sezioneI, 'I', buffer) < 0) return -1;

    if (caricaCassaEdile(ctx, t) < 0) return -1;

    // Cost centre: the centre's own character for a contract of kind '3', else the master's.
    if (pds::intero(ctx->recordBusta, bu::BU_CENTRO_COSTO) != 0 &&
        pds::intero(ctx->recordBusta, bu::BU_SOTTOCENTRO_COSTO) != 0) {
        // The contract has to be read again, because the section reads have overwritten the buffer
        // since the first time.
        const int rc = leggiContratto(ctx, buffer, 0);
        if (rc < 0) return -1;
        if (rc == 1 && pds::lettera(buffer, tc::TC_TIPO_PAGA) == '3') {
            // The key is made of the company, the cost centre and its sub-centre, and the centre
            // comes from the payslip. The buffer is as long as the records of the archive opened
            // at the start.
            std::vector<char> centro(static_cast<std::size_t>(costo.lunghezzaRecord()), 0);
            pds::setIntero(centro.data(), co::CO_DITTA, std::atoi(ctx->codiceDittaTesto));
            pds::setIntero(centro.data(), co::CO_CENTRO,
                           pds::intero(ctx->recordBusta, bu::BU_CENTRO_COSTO));
            pds::setIntero(centro.data(), co::CO_SOTTOCENTRO,
                           pds::intero(ctx->recordBusta, bu::BU_SOTTOCENTRO_COSTO));
            const int lettura = costo.leggiEsatto(centro);
            char testo[200];
            // A centre that is absent or cannot be read is told to the user and leaves the
            // character blank, but the load goes on, unlike a failed table read.
            if (lettura == 0) {
                t.carattereCentroCosto = pds::lettera(centro.data(), co::CO_CARATTERE);
            } else if (lettura == isam::ENOREC) {
                std::snprintf(testo, sizeof testo,
                              " Attenzione !! Cod.Centro di Costo <%d %d> non e' piu' presente in "
                              "archivio ",
                              pds::intero(ctx->anagraficaDipendente, dip::DIP_CENTRO_COSTO),
                              pds::intero(ctx->anagraficaDipendente, dip::DIP_SEDE_LAVORO));
                sbErroreBusta(99, testo);
            } else {
                std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : %s", lettura,
                              ARCHIVIO_COSTO);
                sbErroreBusta(99, testo);
            }
        } else {
            t.carattereCentroCosto = pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_SGRAVIO);
        }
    }

    // An employee without an accident table keeps a pay code of 0 and a blank option for the day
    // of the accident, and so does one whose table is not found.
    const int inail = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INFORTUNI);
    if (inail != 0) {
        const int rc = fnLeggiTabellaBusta(inail, 0, '1', ARCHIVIO_TABINA, buffer, 0);
        if (rc < 0) return -1;
        if (rc == 1) {
            t.codiceCausaleGiornoInfortunio = pds::intero(buffer, ti::TI_CAUSALE_GIORNO_INFORTUNIO);
            t.opzioneGiornoInfortunio = pds::lettera(buffer, ti::TI_INFORTUNI);
        }
    }
    // The supplementary pension fund's settings (a table that cannot be read ends the load).
    if (sbCaricaFondoPensione(ctx) < 0) return -1;

    const int generale = fnLeggiTabellaBusta(1, 0, '6', ARCHIVIO_TABE, buffer, 0);
    if (generale == 0)
        sbErroreBusta(99,
                      " Attenzione !! Tabella generale <6 1> non presente in archivio : "
                      "/usr/pag/base/tabe");
    // This is the one table whose absence ends the load: a result of 0 is told to the user just
    // above and then gives -1 like a failed read.
    if (generale < 1) return -1;
    // If the qualification was not found its pay code is still blank, so the test fails and the
    // ordinary general rate is used, even when the payslip has a fund code.
    const bool apprendistaEdile = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) != 0 &&
                                  t.codiceRetribuzioneQualifica[0] == 'A';
    copiaDec(t.aliquotaTabellaGenerale, buffer,
             apprendistaEdile ? te::TE_ALIQUOTA_GENERALE_A : te::TE_ALIQUOTA_GENERALE);
    return 0;
}

}  // namespace kal::payslip
