#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"
#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/sgravio_applicabile.hpp"
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"
#include "payslip_engine/fondi/incentivo_occupazione_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/minimo_ape_cassa_edile.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/fondi/righe_contributo_cassa_edile.hpp"
#include "payslip_engine/fondi/riposi_annui_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/caeazi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/assoggettamento_cassa_edile.hpp"
#include "platform/labor/elemento_cassa_edile.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace be = pds::bustece;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace sb = pds::sbuste;
namespace tce = pds::tabcae;
namespace s5 = labor::svc5;

constexpr int RIGHE = 15;
constexpr int RIGA_FSN = 15;
constexpr int ASSOGGETTAMENTO_FSN = 4;
constexpr const char* ETICHETTA_FSN = "Contrib. F.do san.impieg.";

const pds::Campo* const COLONNE[7] = {&be::BE_COLONNA_0, &be::BE_COLONNA_1, &be::BE_COLONNA_2,
                                      &be::BE_COLONNA_3, &be::BE_COLONNA_4, &be::BE_COLONNA_5,
                                      &be::BE_COLONNA_6};

const char* const DESCRIZIONE_BASE[5] = {
    "Imponibile GNF e contr. (Cassa edile)", "Imponibile contributi (Cassa edile)",
    "Imponibile TFR (Cassa edile)", "Imponibile FSN (Cassa edile)",
    "Imponibile GNF e contr. - No mensa (Cassa edile)"};
const int LOG_BASE[5] = {LOG_IMPONIBILE_GNF, LOG_IMPONIBILE_CONTRIBUTI, LOG_IMPONIBILE_TFR, -1,
                         LOG_IMPONIBILE_GNM};

// The running totals of one fund calculation: the contributions that bear the 15% surcharge and
// the amounts exempt from the INPS base and from income tax. One calculation runs at a time; the
// driver clears them at its start.
struct TotaliCassaEdile {
    Dec maggiorazioneDipendente, maggiorazioneAzienda;
    Dec esentiINPSDipendente, esentiINPSAzienda, esentiINPS;
    Dec esentiIRPEFDipendente, contributoAziendaIRPEF;
    Dec maggiorazioneSaniceDipendente, maggiorazioneSaniceAzienda;
};
TotaliCassaEdile totali;
// The calculation context that was told that the fund table starts after the payslip's month:
// the notice is given once per context.
const CalcoloBustaContext* contestoAvvisato = nullptr;

// Field `campo` of item `voce` of the table.
const char* voce(const char* t, int v, int campo) {
    return t + s5::getSpzVersamentiTabCE_W32(v, campo);
}
Dec decVoce(const char* t, int v, int campo) {
    return Dec::carica(voce(t, v, campo), 7);
}
// Field `campo` of subjection entry `e` (subjection number e + 1).
const char* entrata(const char* t, int e, int campo) {
    return t + s5::getSpzAssoggettamentiTabCE_W32(e, campo);
}
char byteTabella(const char* t, const pds::Campo& f, std::size_t i) {
    return pds::testo(t, f)[i];
}

Dec percentualeGratifica(const char* t) {
    return pds::dec(t, tce::TCE_PERC_GRATIFICA);
}
Dec percentualeAccantonamento(const char* t) {
    return pds::dec(t, tce::TCE_PERC_ACCANTONAMENTO);
}
Dec gratificaMalattia(const char* t) {
    const Dec p = pds::dec(t, tce::TCE_PERCENTUALI_MALATTIA, 0);
    return p.zero() ? percentualeGratifica(t) : p;
}
Dec accantonamentoMalattia(const char* t) {
    const Dec p = pds::dec(t, tce::TCE_PERCENTUALI_MALATTIA, 1);
    return p.zero() ? percentualeAccantonamento(t) : p;
}

bool rigaConPersonalizzazione(const CalcoloBustaContext* ctx, std::string_view p) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (personalizzazione(riga(ctx, n), p)) return true;
    return false;
}

// --- Taxable bases -------------------------------------------------------------------------

// One pay item of the payslip as the bases read it: its code, row type, quantity (first amount
// column) and amount (fourth column).
struct VoceBusta {
    int codice = 0;
    char tipo = ' ';
    Dec quantita, importo;
};
struct VociBusta {
    VoceBusta voci[riga_causale::NUMERO_RIGHE];
    int numero = 0;
};

// The payslip's pay items up to the first free one: the calculation's rows (`fonte` 0) or the
// payslip's stored pay-item record (1). A stored record that cannot be read gives no items.
VociBusta vociBusta(const CalcoloBustaContext* ctx, const char* busta, int fonte) {
    VociBusta v;
    if (fonte == 0) {
        if (ctx == nullptr) return v;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            v.voci[v.numero++] = {codiceRiga(ctx, n), pds::lettera(r, rcb::RCB_TIPO), quantita(r),
                                  importo(r)};
        }
        return v;
    }
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, labor::files::MODO_LEGGI, 0) != 0)
        return v;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = pds::intero(causali, cb::CB_CODICE, n);
        if (codice == 0) break;
        v.voci[v.numero++] = {codice, pds::lettera(causali, cb::CB_SEGNO, n),
                              pds::dec(causali, cb::CB_QUANTITA, n),
                              pds::dec(causali, cb::CB_IMPORTO, n)};
    }
    return v;
}

bool leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) == 1;
}

// The time a per-unit amount is valued on: the worker's pay basis decides between the hours and
// the days worked.
struct TempoLavorato {
    Dec orario, giornaliero, ore, giorni, retribuiti, fissa;
    char base, tipo664, tipoPartTime;
};
TempoLavorato tempoLavorato(const char* busta, const char* a) {
    return {
        pds::dec(a, dip::DIP_ORE_TEMPO_PIENO),     pds::dec(a, dip::DIP_ORE_MENSILI),
        pds::dec(busta, bu::BU_ORE_LAVORATE),      Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)),
        pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE), pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE),
        pds::lettera(a, dip::DIP_CLASSE_ORARIO),   pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE),
        pds::lettera(a, dip::DIP_TIPO_PART_TIME)};
}

ImportiCausaliCassaEdile importiCausaliCassaEdile(const CalcoloBustaContext* ctx, const char* busta,
                                                  const char* anagrafica, int fonte) {
    Dec careif, soggetti5, mensa;
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const TempoLavorato t = tempoLavorato(busta, anagrafica);
    const VociBusta voci = vociBusta(ctx, busta, fonte);
    for (int n = 0; n < voci.numero; ++n) {
        const VoceBusta& v = voci.voci[n];
        char d[DIMENSIONE_RECORD] = {};
        if (!leggiDefinizione(v.codice, d)) continue;
        if (pds::inizia(d, pds::causa::CA_CLASSE, "MENSA")) mensa += v.importo;
        if (pds::testo(d, pds::causa::CA_CLASSE) == "CAREIF")
            careif +=
                pds::lettera(d, pds::causa::CA_UNITA) == 'G' ? v.quantita * oreGiorno : v.quantita;
        if (pds::lettera(d, pds::causa::CA_CLASSE_CASSA_EDILE) == '5') {
            // A per-unit amount is the worker's for the hours or days he worked.
            Dec x = v.importo;
            if (v.tipo != 'C' && !(t.base == '3' && t.tipo664 == 'S'))
                x = t.base == '1' ? dividi(v.importo, t.orario) * t.ore
                                  : dividi(v.importo, t.giornaliero) * t.giorni;
            if (!pds::dec(d, pds::causa::CA_VALORE_116).zero()) soggetti5 += x;
        }
    }
    ImportiCausaliCassaEdile i{};
    scrivi(i.importi[2], careif);
    scrivi(i.importi[3], soggetti5);
    scrivi(i.importi[4], mensa);
    return i;
}

// The employment-fund amount of the items that count for the fund contribution.
Dec importoFOSACE(const CalcoloBustaContext* ctx, const char* busta, const char* a, int fonte) {
    const TempoLavorato t = tempoLavorato(busta, a);
    const VociBusta voci = vociBusta(ctx, busta, fonte);
    Dec f;
    for (int n = 0; n < voci.numero; ++n) {
        const VoceBusta& voce = voci.voci[n];
        char d[DIMENSIONE_RECORD] = {};
        if (!leggiDefinizione(voce.codice, d)) continue;
        const char classe = pds::lettera(d, pds::causa::CA_CLASSE_CASSA_EDILE);
        if (pds::lettera(d, pds::causa::CA_BYTE_574) != '1' || (classe != '0' && classe != '5'))
            continue;
        Dec v = voce.importo;
        if (voce.tipo == 'T') {
            if (t.base == '1')
                v = dividi(v, t.orario) * t.ore;
            else if (t.base == '2')
                v = dividi(v, t.giornaliero) * t.giorni;
            else if (!t.fissa.zero())
                v = dividi(v, t.orario) * (t.tipoPartTime == 'I' ? t.fissa : t.ore);
            else {
                switch (t.tipo664) {
                    case ' ':
                    case 'N':
                        v = dividi(v, t.giornaliero) * t.giorni;
                        break;
                    case 'R':
                        v = dividi(v, t.giornaliero) * t.retribuiti;
                        break;
                    case 'S':
                        break;
                    default:
                        v = Dec{};
                        break;
                }
            }
        }
        f += v;
    }
    return f;
}

// The pay-item amount of the items marked for the fund contribution, each 'T' row re-proportioned
// to the time the worker's pay basis counts.
Dec fnImportoCausaliContributoCassaEdile(const CalcoloBustaContext* ctx, const char* a,
                                         const char* busta, int fonte, const char* qualifica) {
    const TempoLavorato t = tempoLavorato(busta, a);
    Dec divisore, moltiplicatore;
    switch (t.base) {
        case '1':
            divisore = t.orario;
            moltiplicatore = t.ore;
            break;
        case '2':
            divisore = t.giornaliero;
            moltiplicatore = t.giorni;
            break;
        default:
            if (!t.fissa.zero() &&
                ((qualifica != nullptr && pds::lettera(qualifica, pds::tabqu::TQ_71) == '2') ||
                 pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S')) {
                divisore = t.orario;
                moltiplicatore = t.tipoPartTime == 'I' ? t.fissa : t.ore;
            } else {
                switch (t.tipo664) {
                    case ' ':
                    case 'N':
                        divisore = t.giornaliero;
                        moltiplicatore = t.giorni;
                        break;
                    case 'R':
                        divisore = t.giornaliero;
                        moltiplicatore = t.retribuiti;
                        break;
                    default:
                        break;
                }
            }
            break;
    }
    const VociBusta voci = vociBusta(ctx, busta, fonte);
    Dec totale;
    for (int n = 0; n < voci.numero; ++n) {
        const VoceBusta& voce = voci.voci[n];
        char d[DIMENSIONE_RECORD] = {};
        if (!leggiDefinizione(voce.codice, d)) continue;
        if (pds::lettera(d, pds::causa::CA_BYTE_574) != '1') continue;
        Dec v = voce.importo;
        if (voce.tipo == 'T' && (!divisore.zero() || !moltiplicatore.zero()))
            v = dividi(v, divisore) * moltiplicatore;
        totale += v;
    }
    return totale;
}

// The base of subjection number `numero` built from the components its table entry selects.
Dec sbCalcolaImponibileComponentiCassaEdile(CalcoloBustaContext* ctx, const char* busta,
                                            const char* a, const char* tabella, int numero,
                                            Dec virtuale, Dec importoCausali, bool partTime) {
    const int e = numero - 1;
    const int log = LOG_BASE[e];
    const bool conVirtuale = byteTabella(tabella, tce::TCE_RETFIG_IMPONIBILI, 0) == 'S';
    const bool numeroConVirtuale = numero == 1 || numero == 2 || numero == 5;
    const Dec piuVirtuale = numeroConVirtuale && conVirtuale ? virtuale : Dec{};
    const Dec menoVirtuale = numeroConVirtuale && !conVirtuale ? virtuale : Dec{};
    const char partenza = *entrata(tabella, e, 2);
    Dec s;
    switch (partenza) {
        case '1':
            s = pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE) + piuVirtuale;
            break;
        case '2':
            s = pds::dec(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE);
            if (numero == 2 && conVirtuale)
                s += virtuale + pds::dec(busta, bu::BU_GRATIFICA_CE_VIRTUALE);
            break;
        case '3':
            s = pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE) +
                pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO) + piuVirtuale;
            break;
        case '4':
            s = pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE) - menoVirtuale;
            break;
        case '5':
            s = piuVirtuale;
            break;
        case '6':
            s = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) - menoVirtuale;
            break;
        case '7':
            s = pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE) + piuVirtuale;
            break;
        default:
            break;
    }
    // The pay elements, whole for a monthly worker paid as such, otherwise re-proportioned.
    const pds::Campo* const elementi[4] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA, &bu::BU_SCATTI,
                                           &bu::BU_SUPERMINIMO};
    const char* const etichette[4] = {"Paga base riproporzionata", "Contingenza riproporzionata",
                                      "Scatti riproporzionati", "Superminimo riproporzionato"};
    const char basePaga = pds::lettera(a, dip::DIP_CLASSE_ORARIO);
    const char tipoPartTime = pds::lettera(a, dip::DIP_TIPO_PART_TIME);
    for (int k = 0; k < 4; ++k) {
        if (*entrata(tabella, e, 3 + k) != '1') continue;
        const Dec elemento = pds::dec(busta, *elementi[k]);
        Dec v;
        if (basePaga == '3' && pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S')
            v = elemento;
        else if (basePaga == '1' || (partTime && tipoPartTime == 'R'))
            v = dividi(elemento, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
                pds::dec(busta, bu::BU_ORE_LAVORATE);
        else if (partTime && tipoPartTime == 'I')
            v = dividi(elemento, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
                pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
        else
            v = dividi(elemento, pds::dec(a, dip::DIP_ORE_MENSILI)) *
                Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
        if (!v.zero() && log >= 0) {
            char x[7], zero[7] = {};
            scrivi(x, v);
            piu_dec_log(ctx, log, "", zero, testoLog(""), x, testoLog(etichette[k]), zero,
                        testoLog(etichette[k]));
        }
        s += v;
    }
    // The gratuity at the entry's percentage, or the table's.
    if (*entrata(tabella, e, 8) == '1') {
        const Dec campo9 = Dec::carica(entrata(tabella, e, 9), 7);
        const Dec g = campo9.zero() ? percentualeGratifica(tabella) : campo9;
        if (partenza == '3')
            s += percento(ctx, log, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE), "Gratifica", g,
                          "% gratifica");
        else if (partenza == '1')
            s += percento(ctx, log, pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE), "Gratifica", g,
                          "% gratifica");
        else if (percentualeGratifica(tabella) == campo9)
            s += pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE);
        else
            s += percento(ctx, log, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE), "Gratifica",
                          campo9, "% gratifica") +
                 pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO);
    }
    if (*entrata(tabella, e, 7) == '1') s += importoCausali;
    if (*entrata(tabella, e, 10) == '1') s += pds::dec(busta, bu::BU_ACCANTONAMENTI_CE);
    return arrotonda(s, 0);
}

// The fund base of the gratuity and contributions (subjection number 1) by the direct method,
// added to `r`: the provision base less the sickness amount, with the virtual taxable when the
// table takes it; the CAREIF hours at the hourly pay taken off; rounded; never negative. Modes 1
// and 2 split the first part from the CAREIF part, mode 3 only keeps it from going negative.
Dec imponibileGNF(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                  const char* tabella, const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                  const ImportiCausaliCassaEdile* importi, Dec r, int log, int modo) {
    if (modo == 0 || modo == 1) {
        r += pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE) -
             pds::dec(busta, bu::BU_IMPONIBILE_MALATTIA);
        if (byteTabella(tabella, tce::TCE_RETFIG_IMPONIBILI, 0) == 'S' && sbuste != nullptr)
            r += pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE);
    }
    if (modo == 0 || modo == 2) {
        const char opzione890 = byteTabella(tabella, tce::TCE_MENSILITA_IN_BUSTA, 1);
        const Dec careif = importi != nullptr ? leggi(importi->importi[2]) : Dec{};
        if (opzione890 != '1' && opzione890 != '3' && convenzionale != nullptr && !careif.zero()) {
            const char opzione = convenzionale->opzioni[4];
            const Dec oraria = convenzionale->codice != 0 && (opzione == '1' || opzione == '2')
                                   ? leggi(convenzionale->importi[0])
                                   : pds::dec(busta, bu::BU_PAGA_ORARIA);
            r -= ctx != nullptr && log != 0
                     ? per(ctx, LOG_IMPONIBILE_GNF, careif, "Importo causale CAREIF", oraria,
                           "Retribuzione Oraria")
                     : careif * oraria;
        }
        r = arrotonda(r, 0);
    }
    if ((modo == 0 || modo == 3) && r < Dec{}) r = Dec{};
    return r;
}

// The same base without the canteen (subjection number 5), for tables with items of that
// subjection only; the canteen's subtraction is logged when `log` is set.
Dec imponibileGNM(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                  const char* tabella, const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                  const ImportiCausaliCassaEdile* importi, Dec r, int log, int modo) {
    bool mensa = false;
    for (int v = 0; v < RIGHE; ++v)
        mensa = mensa || *voce(tabella, v, 36) == '5';
    if (!mensa) return r;
    r = imponibileGNF(nullptr, busta, sbuste, tabella, convenzionale, importi, r, 0, modo);
    const Dec importoMensa = importi != nullptr ? leggi(importi->importi[4]) : Dec{};
    if (!importoMensa.zero()) {
        char gnf[7], m[7], x[7];
        scrivi(gnf, r);
        scrivi(m, importoMensa);
        meno_dec_log(log != 0 ? ctx : nullptr, LOG_IMPONIBILE_GNM, "", gnf,
                     testoLog("Imponibile GNF"), m, testoLog("Importo causale MENSA"), x,
                     testoLog(""));
        r = leggi(x);
    }
    if ((modo == 0 || modo == 3) && r < Dec{}) r = Dec{};
    return r;
}

// The TFR base of the fund (subjection number 3): the payslip's TFR base, for a payslip that
// pays into a pension fund or whose table's second record asks for it even without. A fund
// without its second record gives none.
Dec imponibileTFR(const char* busta, int codiceTabella, Dec r) {
    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    if (stato == '4' || stato == '2') return r;
    char seconda[DIMENSIONE_RECORD] = {};
    if (codiceTabella == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(codiceTabella, 0, tce::TIPO_SECONDO,
                                            ARCHIVIO_TABELLA_CASSA_EDILE, seconda, 1) != 1)
        return r;
    if (pds::dec(busta, bu::BU_FONDO_2).zero() &&
        pds::dec(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR).zero() &&
        pds::dec(busta, bu::BU_TESORERIA_2).zero() &&
        pds::lettera(seconda, tce::TCE3_TFR_SENZA_FONDI) != 'S')
        return r;
    return arrotonda(r + pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE), 0);
}

// The contributions base (subjection number 2) by the direct method, added to `r`, for the
// table's province `p`.
Dec imponibileCON(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                  std::string_view p, const char* anagrafica, const char* tabella, Dec r,
                  const ImponibiliCassaEdile* basi, int fonte, int log, int codiceLog, int modo) {
    CalcoloBustaContext* c = log != 0 ? ctx : nullptr;
    const bool conVirtuale = byteTabella(tabella, tce::TCE_RETFIG_IMPONIBILI, 0) == 'S';
    const Dec virtuale =
        sbuste != nullptr ? pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE) : Dec{};
    const char campo1 = *entrata(tabella, 1, 1);
    const bool primaParte =
        modo == 0 || (modo == 1 && !(campo1 != '1' && tra(p, {"RM00", "CS00", "BS00"})));
    if (primaParte) {
        if (tra(p, {"CL00", "AL00", "EN00", "BI00"})) {
            r += pds::dec(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE);
            if (conVirtuale) r += virtuale + pds::dec(busta, bu::BU_GRATIFICA_CE_VIRTUALE);
        } else if (tra(p, {"IM00", "AQ00", "LE00", "BA00", "TV00", "FG00", "TP00", "SR00",
                           "PO00", "VE00", "PG00", "CE00", "CT00", "PE00", "SA00", "SS00",
                           "TN00", "CU00", "CR00", "MC00", "RC00", "AV00", "RA00", "LU00"})) {
            r += pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE);
            if (conVirtuale) r += virtuale;
        } else if (p == "TO00") {
            r += pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
            if (!conVirtuale) r -= virtuale;
        } else {
            const char base = *entrata(tabella, 1, 2);
            if (base == '1' || base == '3') {
                const Dec b = pds::dec(busta, base == '1' ? bu::BU_IMPONIBILE_CASSA_EDILE
                                                          : bu::BU_IMPONIBILE_GRATIFICA_CE);
                Dec g;
                if (*entrata(tabella, 1, 8) == '1') {
                    g = Dec::carica(entrata(tabella, 1, 9), 7);
                    if (g.zero()) g = percentualeGratifica(tabella);
                }
                r += pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE) +
                     pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO) +
                     percento(c, codiceLog, b, DESCRIZIONE_BASE[1], g, "% gratifica");
                if (conVirtuale) r += virtuale;
            } else if (base == '4') {
                r += pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
            } else {
                r += pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE);
                if (conVirtuale) r += virtuale;
            }
        }
        r = arrotonda(r, 0);
    }
    // The employment-fund amount goes into the base once for every item that charges it.
    if ((modo == 0 || modo == 2) && !tra(p, {"RM00", "CS00", "BS00", "LU00", "RA00", "EN00", "AV00",
                                             "PA00", "CL00", "RC00", "CR00", "AL00"})) {
        const Dec f = importoFOSACE(ctx, busta, anagrafica, fonte);
        if (!f.zero()) {
            for (int v = 0; v < RIGHE; ++v) {
                const char k = *voce(tabella, v, 21);
                if ((k != '\0' && std::strchr("PGRTC", k) != nullptr &&
                     !decVoce(tabella, v, 1).zero()) ||
                    (k != '\0' && std::strchr("PGRT", k) != nullptr &&
                     !decVoce(tabella, v, 2).zero()))
                    r += f;
            }
            r = arrotonda(r, 0);
        }
    }
    if (modo == 3 && campo1 != '1' && basi != nullptr &&
        tra(p, {"VE00", "FI00", "AT00", "GE00", "TN00", "CT00", "LE00", "RC00", "BR00", "RE00",
                "MC00"}) &&
        r == leggi(basi->importi[0]))
        r = Dec{};
    return r;
}

}  // namespace

void sbCalcolaImportiCausaliCassaEdile(const CalcoloBustaContext* ctx, const char* busta,
                                       const char* anagrafica, int fonte,
                                       ImportiCausaliCassaEdile* importi) {
    *importi = importiCausaliCassaEdile(ctx, busta, anagrafica, fonte);
}

int fnImportoFOSACECassaEdile(const CalcoloBustaContext* ctx, const char* busta,
                              const char* anagrafica, int fonte, char* importo) {
    scrivi(importo, importoFOSACE(ctx, busta, anagrafica, fonte));
    return 0;
}

void sbImponibileCassaEdile_CON(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* provincia, const char* anagrafica, const char* tabella,
                                char* risultato, const ImponibiliCassaEdile* basi, int fonte,
                                int log, int codiceLog, int modo) {
    const std::string_view p(provincia, provincia != nullptr ? strnlen(provincia, 4) : 0);
    scrivi(risultato, imponibileCON(ctx, busta, sbuste, p, anagrafica, tabella, leggi(risultato),
                                    basi, fonte, log, codiceLog, modo));
}

void sbCalcolaImponibiliCassaEdile(CalcoloBustaContext* ctx, ImponibiliCassaEdile* basi,
                                   char* busta, const char* sbuste, const char* bustece,
                                   const char* provincia, const char* /*ditta*/,
                                   const char* anagrafica, const char* tabella,
                                   const char* qualifica, int partTime, int log, int fonte,
                                   int modo) {
    *basi = ImponibiliCassaEdile{};
    const ImportiCausaliCassaEdile importi =
        importiCausaliCassaEdile(ctx, busta, anagrafica, fonte);
    // The subjection-'5' items belong to the provision base of the bases unless the table's first
    // item is itself of subjection '1' or '5'; a reopened payslip's base already holds them.
    const Dec accantonamento = pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE);
    const char primo = *voce(tabella, 0, 36);
    const Dec soggetti5 = leggi(importi.importi[3]);
    if (modo == 0 && primo != '1' && primo != '5')
        pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, accantonamento + soggetti5);
    else if ((modo == 1 || modo == 2) && (primo == '1' || primo == '5'))
        pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, accantonamento - soggetti5);
    const Dec virtuale =
        sbuste != nullptr ? pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE) : Dec{};
    const std::string_view p(provincia, provincia != nullptr ? strnlen(provincia, 4) : 0);
    const int codiceTabella = pds::intero(bustece, be::BE_TABELLA);
    CalcoloBustaContext* c = log != 0 ? ctx : nullptr;
    // The conventional pay serves the bases 1 and 5 alike: read once, so that a table that does
    // not fit the payslip is reported once.
    RetribuzioniConvenzionaliCassaEdile convenzionale;
    bool convenzionaleLetta = false;
    // Likewise the amount of the items for the fund contribution, the same for every component
    // base.
    Dec causali;
    bool causaliLette = false;
    for (int numero = 1; numero <= 5; ++numero) {
        const int e = numero - 1;
        Dec r;
        if (numero != 3 && *entrata(tabella, e, 0) != 'S') {
            if (!causaliLette) {
                causali =
                    fnImportoCausaliContributoCassaEdile(ctx, anagrafica, busta, fonte, qualifica);
                causaliLette = true;
            }
            r = sbCalcolaImponibileComponentiCassaEdile(c, busta, anagrafica, tabella, numero,
                                                        virtuale, causali, partTime != 0);
            // Number 4 is computed but carries no base of its own.
            if (numero == 4) r = Dec{};
        } else {
            if ((numero == 1 || numero == 5) && !convenzionaleLetta) {
                // A table that names no conventional pay table needs no second reading; the
                // payslip's own table inside its calculation takes what the calculation holds.
                if (pds::intero(tabella, tce::TCE_TABELLA_CONVENZIONALE) != 0 && ctx != nullptr &&
                    fonte == 0 && busta == ctx->recordBusta &&
                    codiceTabella == pds::intero(busta, bu::BU_CODICE_CASSA_EDILE)) {
                    if (fnCaricaRetribuzioneConvenzionaleCassaEdile(ctx)) {
                        convenzionale.codice = ctx->tabelle.codiceRetribuzioneConvenzionale;
                        std::memcpy(
                            convenzionale.opzioni,
                            pds::posto(tabella, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE),
                            sizeof convenzionale.opzioni);
                        std::memcpy(convenzionale.importi[0],
                                    ctx->tabelle.retribuzioneOrariaConvenzionale,
                                    sizeof convenzionale.importi[0]);
                    }
                } else if (pds::intero(tabella, tce::TCE_TABELLA_CONVENZIONALE) != 0)
                    sbLeggiRetribuzioniConvenzionali(&convenzionale, codiceTabella, anagrafica,
                                                     busta);
                else
                    std::memcpy(convenzionale.opzioni,
                                pds::posto(tabella, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE),
                                sizeof convenzionale.opzioni);
                convenzionaleLetta = true;
            }
            switch (numero) {
                case 1:
                    r = imponibileGNF(c, busta, sbuste, tabella, &convenzionale, &importi, Dec{}, 1,
                                      0);
                    break;
                case 2:
                    r = imponibileCON(ctx, busta, sbuste, p, anagrafica, tabella, Dec{}, basi,
                                      fonte, log, LOG_IMPONIBILE_CONTRIBUTI, 0);
                    break;
                case 3:
                    r = imponibileTFR(busta, pds::intero(tabella, tce::TCE_CODICE), Dec{});
                    break;
                case 5:
                    r = imponibileGNM(c, busta, sbuste, tabella, &convenzionale, &importi, Dec{}, 1,
                                      0);
                    break;
                default:
                    break;
            }
        }
        scrivi(basi->importi[e], r);
        if (c != nullptr && LOG_BASE[e] >= 0 && !r.zero()) {
            char x[7];
            scrivi(x, r);
            char zero[7] = {};
            piu_dec_log(c, LOG_BASE[e], "", zero, testoLog(""), x, testoLog(DESCRIZIONE_BASE[e]),
                        zero, testoLog(DESCRIZIONE_BASE[e]));
        }
    }
    pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, accantonamento);
}

namespace {

// The table's monthly minimum of the APE contribution (the fifth of the table's rate totals).
Dec minimoAPE(const char* t) {
    return pds::dec(t, tce::TCE_TOTALI, 4);
}

// --- The item passes --------------------------------------------------------------------------

// One pass over the table's items: `lato` 2 the worker, 1 the company.
// The month's APE minimum as the company pass sees it, prepared at its first APE item.
struct StatoMinimoAPE {
    bool preparato = false;
    bool applicabile = false;
    Dec ordinarioAltre, addebitatoAltre;
};

StatoMinimoAPE statoMinimoAPE(const char* busta, const char* tabella, const char* ditta,
                              const char* anagrafica, int modoCalcolo, int mese, int anno,
                              Dec minimo) {
    StatoMinimoAPE s;
    s.preparato = true;
    int codice = 0;
    fnTabellaMinimoAPEAltraBusta(busta, nullptr, &codice, minimo);
    if (codice != 0 && codice != pds::intero(busta, bu::BU_CODICE_CASSA_EDILE)) return s;
    s.applicabile =
        fnMinimoAPENonApplicabile(busta, mese, anno, anagrafica, modoCalcolo, ditta) == 0;
    if (s.applicabile) sbImportiAPEAltreBuste(busta, &s.ordinarioAltre, &s.addebitatoAltre);
    return s;
}

// The APE contribution this payslip charges: its ordinary contribution, raised to the month's
// minimum on the month's first payslip; on a later one the excess of the month's ordinary
// contributions over what the earlier payslips charged, nothing while the month stays below the
// minimum. Both amounts go to the new-adjustment record.
Dec addebitoAPE(CalcoloBustaContext* ctx, int log, const StatoMinimoAPE& s, Dec base,
                const char* descrizione, Dec v, Dec minimo, char* nuovoConguaglio) {
    namespace ab = pds::abuste;
    Dec p;
    if (!v.zero())
        p = arrotonda(
            percento(ctx, log, base, descrizione, v, "Contributo ordinario totale calcolato"), 0);
    Dec a = p;
    const char* motivo = nullptr;
    if (s.ordinarioAltre.zero()) {
        if (p < minimo) {
            a = minimo;
            motivo = "Contributo minimo APE";
        }
    } else if (!(s.addebitatoAltre > minimo)) {
        if (p + s.ordinarioAltre < minimo) {
            a = Dec{};
        } else {
            a = p + s.ordinarioAltre - s.addebitatoAltre;
            if (a < Dec{}) a = -a;
            motivo = "Eccedenza contributo minimo APE";
        }
    }
    if (motivo != nullptr && ctx != nullptr) {
        char x[7];
        scrivi(x, a);
        char zero[7] = {};
        piu_dec_log(ctx, log, "", zero, testoLog(""), x, testoLog(motivo), zero, testoLog(motivo));
    }
    if (nuovoConguaglio != nullptr) {
        pds::setDec(nuovoConguaglio, ab::AB_NC_APE_ORDINARIO, p);
        pds::setDec(nuovoConguaglio, ab::AB_NC_APE_ADDEBITATO, a);
    }
    return a;
}

bool passoVoci(CalcoloBustaContext* ctx, char* busta, char* bustece, const char* tabella,
               const char* qualifica, const char* ditta, const char* anagrafica, const Dec basi[5],
               Dec ore, int modoCalcolo, int modo, int lato, char* nuovoConguaglio, int mese,
               int anno, int fonte) {
    const bool azienda = lato == 1;
    if (azienda && modo != 3 && nuovoConguaglio != nullptr) {
        pds::setDec(nuovoConguaglio, pds::abuste::AB_NC_APE_ORDINARIO, Dec{});
        pds::setDec(nuovoConguaglio, pds::abuste::AB_NC_APE_ADDEBITATO, Dec{});
    }
    StatoMinimoAPE ape;
    const pds::Campo& campo = azienda ? bu::BU_RITENUTE_CE_AZIENDA : bu::BU_RITENUTE_CE_DIPENDENTE;
    const int log = azienda ? LOG_RITENUTE_AZIENDA : LOG_RITENUTE_DIPENDENTE;
    char elemento[s5::LUNGHEZZA_ELEMENTO_CASSA_EDILE] = {};
    const int codice = pds::intero(bustece, be::BE_TABELLA);
    const bool elementoAttivo =
        s5::fnLeggiElementoCaeAziBsAssociatoCEW32(ditta, codice, elemento) == 1 &&
        *pds::posto(elemento, pds::caeazi::CZ_ATTIVO) == 'S';
    const std::string_view classe = pds::testo(qualifica, pds::tabqu::TQ_70);
    const bool apprendista = classe == "A1" || classe == "A2";
    const Dec soglia = pds::dec(tabella, tce::TCE_SOGLIA_ORE);
    const Dec oreLavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);
    const Dec giorni = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    for (int i = 0; modo != 3 && i < RIGHE; ++i) {
        const Dec fisso = decVoce(tabella, i, azienda ? 29 : 30);
        const Dec aliquota = decVoce(tabella, i, azienda ? 1 : 2);
        const char tipo = *voce(tabella, i, 21);
        if ((fisso.zero() && aliquota.zero()) || tipo == 'S') continue;
        if (tipo == 'G' && !apprendista) continue;
        if ((tipo == 'R' || tipo == 'L') && !elementoAttivo) continue;
        bool conAliquota = true;
        if (*voce(tabella, i, 25) != '0' && !fisso.zero()) {
            switch (pds::lettera(busta, bu::BU_MODO_CASSA_EDILE)) {
                case '2':
                    conAliquota = false;
                    break;
                case '3':
                    conAliquota = ore > soglia;
                    break;
                default:
                    break;
            }
        }
        const Dec v = conAliquota ? aliquota : fisso;
        if (azienda) pds::setLettera(bustece, be::BE_VALORIZZATA_FISSO, conAliquota ? '0' : '1', i);
        const std::string etichetta(pds::testo(tabella, tce::TCE_V00, i));
        Dec a, base;
        if (tipo == 'F' || tipo == 'L') {
            const bool perTutti = *voce(tabella, i, 37) == '1';
            const bool suo =
                std::memcmp(voce(tabella, i, 0),
                            pds::posto(anagrafica, dip::DIP_CATEGORIE_CASSA_EDILE), 20) == 0;
            if (perTutti || suo) {
                switch (*voce(tabella, i, 23)) {
                    case 'H':
                        a = per(ctx, log, v, "Importo fisso orario", oreLavorate, "Ore lavorate");
                        break;
                    case 'G':
                        a = per(ctx, log, giorni, "Giorni lavorati", v,
                                "Importo fisso giornaliero");
                        break;
                    case 'M':
                        a = v;
                        break;
                    default:
                        break;
                }
            }
        } else if (tipo == 'O' && azienda) {
            Dec w = pds::dec(busta, bu::BU_PAGA_BASE) + pds::dec(busta, bu::BU_CONTINGENZA);
            for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
                if (personalizzazione(riga(ctx, n), "FOSACE")) w += importo(riga(ctx, n));
            if (!w.zero()) {
                w = dividi(w, pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
                w = per(ctx, log, w, "Importo orario c/azienda", oreLavorate, "Ore lavorate");
                if (!v.zero())
                    a = arrotonda(percento(ctx, log, w, "Imponibile F.do Occupazionale Cassa edile",
                                           v, "Contributo totale calcolato"),
                                  0);
            }
            base = w;
        } else {
            const int numero =
                s5::fnAssegnaNumeroAssoggettamentoCassaEdile_W32(*voce(tabella, i, 36));
            if (numero < 1 || basi[numero - 1].zero()) continue;
            base = basi[numero - 1];
            if (azienda && tipo == 'C' && modoCalcolo != 0 && !ape.preparato)
                ape = statoMinimoAPE(busta, tabella, ditta, anagrafica, modoCalcolo, mese, anno,
                                     minimoAPE(tabella));
            if (azienda && tipo == 'C' && modoCalcolo != 0 && ape.applicabile)
                a = addebitoAPE(ctx, log, ape, base, DESCRIZIONE_BASE[numero - 1], v,
                                minimoAPE(tabella), nuovoConguaglio);
            else if (!v.zero())
                a = arrotonda(percento(ctx, log, base, DESCRIZIONE_BASE[numero - 1], v, "Aliquota"),
                              0);
        }
        if (!a.zero() && modo == 0) piu(ctx, log, busta, campo, a, etichetta.c_str());
        if (*voce(tabella, i, 17) == '1') {
            if (azienda)
                totali.maggiorazioneAzienda += a;
            else
                totali.maggiorazioneDipendente += a;
        }
        if (!a.zero()) {
            StrutturaContributoCassaEdile linea;
            char b7[7], v7[7], a7[7];
            scrivi(b7, base);
            scrivi(v7, v);
            scrivi(a7, a);
            sbValorizzaStrutturaContributoCassaEdile(&linea, lato, *voce(tabella, i, 36), 0,
                                                     etichetta.c_str(), b7, v7, a7);
            sbValorizzaRigaContributoCassaEdile(bustece, tabella, &linea, i, lato);
        }
    }
    if (azienda) {
        char opzione = ' ';
        const int o = fnOpzioneTabellaCassaEdileDipendente(anagrafica, busta, &opzione);
        if (o == 0 || (o == 1 && opzione == 'S')) {
            char t[7];
            fnTotaleCausaliSanice(ctx, busta, t, fonte);
            if (!leggi(t).zero()) piu(ctx, log, busta, campo, leggi(t), "Importo causale SANICE");
        }
    }
    return true;
}

// --- The item passes of the fund's item table ---------------------------------------------------

// The item fields of one side: the company's first, the worker's the field after.
struct CampiLato {
    int aliquota, alternativa, tipo, unita, tipoBase, elementi[4], causali, gratifica,
        accantonamento, maggiorazione, esenzione, percentualeGratifica;
};
constexpr CampiLato CAMPI_AZIENDA{1, 29, 21, 23, 3, {5, 7, 9, 11}, 13, 15, 19, 17, 27, 34};
constexpr CampiLato CAMPI_DIPENDENTE{2, 30, 22, 24, 4, {6, 8, 10, 12}, 14, 16, 20, 18, 28, 35};

// The item's value: its rate, or its alternative amount when the item lets the payslip choose
// (by the hours of the month against the table's threshold, or always).
Dec valoreVoce(const char* busta, const char* t, int i, const CampiLato& c, Dec ore) {
    const Dec aliquota = decVoce(t, i, c.aliquota);
    const Dec alternativa = decVoce(t, i, c.alternativa);
    if (*voce(t, i, 25) == '0' || alternativa.zero()) return aliquota;
    switch (pds::lettera(busta, bu::BU_MODO_CASSA_EDILE)) {
        case '3':
            return ore > pds::dec(t, tce::TCE_SOGLIA_ORE) ? aliquota : alternativa;
        case '2':
            return alternativa;
        default:
            return aliquota;
    }
}

// The taxable base of a percentage item on one side: the pay elements it names re-proportioned
// to the time worked, the pay items for the fund contribution, the gratuity, the provision and
// the payslip base of its base kind.
Dec imponibileVoce(CalcoloBustaContext* ctx, const char* t, int i, const CampiLato& c, int log,
                   const char* qualifica) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const pds::Campo* const elementi[4] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA, &bu::BU_SCATTI,
                                           &bu::BU_SUPERMINIMO};
    const char* const etichette[4] = {"Paga base riproporzionata", "Contingenza riproporzionata",
                                      "Scatti riproporzionati", "Superminimo riproporzionato"};
    const char basePaga = pds::lettera(a, dip::DIP_CLASSE_ORARIO);
    const char tipoFisso = pds::lettera(a, dip::DIP_TIPO_PART_TIME);
    const bool fisso = fnDipendenteConImportoFisso(ctx) != 0;
    Dec s;
    for (int k = 0; k < 4; ++k) {
        if (*voce(t, i, c.elementi[k]) != '1') continue;
        const Dec e = pds::dec(busta, *elementi[k]);
        if (basePaga == '3' && pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S') {
            s += e;
            continue;
        }
        Dec r;
        if (basePaga == '1' || (fisso && tipoFisso == 'R'))
            r = dividi(e, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
                pds::dec(busta, bu::BU_ORE_LAVORATE);
        else if (fisso && tipoFisso == 'I')
            r = dividi(e, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
                pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
        else
            r = dividi(e, pds::dec(a, dip::DIP_ORE_MENSILI)) *
                Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
        if (!r.zero()) {
            char x[7], zero[7] = {};
            scrivi(x, r);
            piu_dec_log(ctx, log, "", zero, testoLog(""), x, testoLog(etichette[k]), zero,
                        testoLog(etichette[k]));
        }
        s += r;
    }
    if (*voce(t, i, c.causali) == '1')
        s += fnImportoCausaliContributoCassaEdile(ctx, a, busta, 0, qualifica);
    const char tipoBase = *voce(t, i, c.tipoBase);
    if (*voce(t, i, c.gratifica) == '1') {
        const Dec propria = decVoce(t, i, c.percentualeGratifica);
        if (tipoBase == '3')
            s += percento(ctx, log, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE), "Gratifica",
                          propria.zero() ? percentualeGratifica(t) : propria, "% gratifica");
        else if (propria == percentualeGratifica(t))
            s += pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE);
        else
            s += percento(ctx, log, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE), "Gratifica",
                          propria, "% gratifica") +
                 pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO);
    }
    if (*voce(t, i, c.accantonamento) == '1') s += pds::dec(busta, bu::BU_ACCANTONAMENTI_CE);
    switch (tipoBase) {
        case '1':
            s += pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE);
            break;
        case '2':
            s += pds::dec(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE);
            break;
        case '3':
            s += pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO) +
                 pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE);
            break;
        case '4':
            s += pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
            break;
        default:
            break;
    }
    return s;
}

// The fixed amount of an item that names the worker's fund category: per hour worked, per day
// worked or per month.
Dec importoFissoVoce(CalcoloBustaContext* ctx, const char* t, int i, char unita, Dec v, int log,
                     bool azienda) {
    const char* busta = ctx->recordBusta;
    if (std::memcmp(voce(t, i, 0),
                    pds::posto(ctx->anagraficaDipendente, dip::DIP_CATEGORIE_CASSA_EDILE), 20) != 0)
        return Dec{};
    switch (unita) {
        case 'H':
            return per(
                ctx, log, v,
                azienda ? "Importo fisso orario c/azienda" : "Importo fisso orario c/dipendente",
                pds::dec(busta, bu::BU_ORE_LAVORATE), "Ore Lavorate");
        case 'G':
            return per(ctx, log, Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)),
                       "Giorni lavorati", v,
                       azienda ? "Importo fisso giornaliero c/azienda"
                               : "Importo fisso giornaliero c/dipendente");
        case 'M':
            return v;
        default:
            return Dec{};
    }
}

}  // namespace

bool leggiQualificaBusta(const char* busta, char* qualifica) {
    pds::setData(qualifica, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, '2',
                                               "/usr/pag/base/tabqu", qualifica, 0) == 1;
}

namespace {

// --- Driver -----------------------------------------------------------------------------------

// The sickness differences of the gratuity and of the provision.
void differenzeMalattia(CalcoloBustaContext* ctx, const char* t) {
    char* busta = ctx->recordBusta;
    const Dec malattia = pds::dec(busta, bu::BU_IMPONIBILE_MALATTIA);
    if (percentualeGratifica(t) != gratificaMalattia(t) &&
        !pds::dec(busta, bu::BU_GRATIFICA_MALATTIA_CE).zero()) {
        const Dec d = percentualeGratifica(t) - gratificaMalattia(t);
        const char base = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 3);
        Dec x;
        if (base == '1' || base == '3')
            x = perc(malattia, d);
        else if (base == '2')
            x = perc(pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_MALATTIA), d);
        meno(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE, arrotonda(x, 0),
             "Differenza gratifica malattia");
    }
    if (percentualeAccantonamento(t) != accantonamentoMalattia(t) &&
        !pds::dec(busta, bu::BU_ACCANTONAMENTO_MALATTIA_CE).zero()) {
        const Dec x =
            arrotonda(perc(malattia, percentualeAccantonamento(t) - accantonamentoMalattia(t)), 0);
        meno(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE, x,
             "Differenza accantonamento malattia");
    }
}

// The band accrual of a payslip with injury band bases: the ordinary gratuity and provision, then
// each band's at its own percentages, which also go to the injury gratuity and provision unless
// the table keeps them apart.
void accantonamentiPerFasciaCassaEdile(CalcoloBustaContext* ctx, const char* t) {
    char* busta = ctx->recordBusta;
    const ValutazioneCausali& v = ctx->valutazione;
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
        percento(ctx, LOG_GRATIFICA, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE),
                 "Imponibile Gratifica Cassa Edile", percentualeGratifica(t), "% Gratifica"),
        "Gratifica");
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
        pds::dec(busta, bu::BU_GRATIFICA_INTEGRAZIONE), "Gratifica ad Integrazione");
    differenzeMalattia(ctx, t);
    piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE,
        percento(ctx, LOG_ACCANTONAMENTO, pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE),
                 "Imponibile Accantonamento Cassa Edile", percentualeAccantonamento(t),
                 "% Accantonamento"),
        "Accantonamento");
    const bool separate = byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 10) == 'S';
    const struct {
        const pds::Campo& base;
        int indice;
        const char *gratifica, *accantonamento;
        bool prima;
    } fasce[] = {
        {bu::BU_IMPONIBILE_CE_PRIMA_FASCIA, 1, "Gratifica 1\xb0 fascia",
         "Accantonamento 1\xb0 fascia", true},
        {bu::BU_IMPONIBILE_CE_SECONDA_FASCIA, 2, "Gratifica 2\xb0 fascia",
         "Accantonamento 2\xb0 fascia", false},
    };
    for (const auto& f : fasce) {
        const Dec base = pds::dec(busta, f.base);
        if (base.zero()) continue;
        const Dec g = perc(base, pds::dec(t, tce::TCE_756, f.indice));
        piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE, g, f.gratifica);
        if (!separate)
            piu(ctx, LOG_GRATIFICA_INFORTUNIO, busta, bu::BU_GRATIFICA_CE_INFORTUNIO, g,
                f.gratifica);
        if (f.prima)
            piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
                leggi(v.cassaEdileAliquote[0]),
                "Quota gratifica causali con assogg. cassa edile '4'");
        const Dec a = perc(base, pds::dec(t, tce::TCE_791, f.indice));
        piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE, a, f.accantonamento);
        if (!f.prima)
            piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE,
                leggi(v.cassaEdileAliquote[1]),
                "Quota accantonamento causali con assogg. cassa edile '4'");
        if (!separate)
            piu(ctx, LOG_ACCANTONAMENTO_INFORTUNIO, busta, bu::BU_ACCANTONAMENTO_CE_INFORTUNIO, a,
                f.accantonamento);
    }
}

// The sickness gratuity on the sickness amount: none when the table says so, else added for the
// tables that take it on the sickness amount; with `suImponibile` (first calculation) the tables
// that take it on the sickness gratuity base set it from that base.
void gratificaMalattiaCassaEdile(char* busta, const char* t, bool suImponibile) {
    const char baseMalattia = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 3);
    if (byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 9) == 'S')
        pds::setDec(busta, bu::BU_GRATIFICA_MALATTIA_CE, Dec{});
    else if (baseMalattia == '1' || baseMalattia == '3')
        aggiungi(busta, bu::BU_GRATIFICA_MALATTIA_CE,
                 perc(pds::dec(busta, bu::BU_IMPONIBILE_MALATTIA), gratificaMalattia(t)));
    else if (baseMalattia == '2' && suImponibile)
        pds::setDec(
            busta, bu::BU_GRATIFICA_MALATTIA_CE,
            perc(pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_MALATTIA), gratificaMalattia(t)));
}

// The gratuity and the provision of the month. The first calculation rounds the gratuity at once;
// the calculation without the notional pay (`senzaRetfig`) leaves it to the common end and works
// out the sickness gratuity right after it.
void gratificaEAccantonamento(CalcoloBustaContext* ctx, const char* t, bool senzaRetfig = false) {
    char* busta = ctx->recordBusta;
    if (pds::dec(busta, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA) > Dec{} ||
        pds::dec(busta, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA) > Dec{}) {
        accantonamentiPerFasciaCassaEdile(ctx, t);
        return;
    }
    const ValutazioneCausali& v = ctx->valutazione;
    Dec g = percento(ctx, LOG_GRATIFICA, pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE),
                     "Imponibile Gratifica Cassa Edile", percentualeGratifica(t), "% Gratifica");
    if (!senzaRetfig) g = arrotonda(g, 0);
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE, g, "Gratifica");
    if (senzaRetfig) gratificaMalattiaCassaEdile(busta, t, false);
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE, leggi(v.cassaEdileAliquote[0]),
        "Quota gratifica causali con assogg. cassa edile '4'");
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
        pds::dec(busta, bu::BU_GRATIFICA_CE_INFORTUNIO), "Gratifica Cassa Edile Infortunio");
    piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
        pds::dec(busta, bu::BU_GRATIFICA_INTEGRAZIONE), "Gratifica ad Integrazione");
    const Dec a = percento(
        ctx, LOG_ACCANTONAMENTO, pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE),
        "Imponibile Accantonamento Cassa Edile", percentualeAccantonamento(t), "% Accantonamento");
    piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE, a, "Accantonamento");
    piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE, leggi(v.cassaEdileAliquote[1]),
        "Quota accantonamento causali con assogg. cassa edile '4'");
    differenzeMalattia(ctx, t);
}

}  // namespace

void sbValorizzaStrutturaContributoCassaEdile(StrutturaContributoCassaEdile* linea, int lato,
                                              int assoggettamento, int tipo, const char* etichetta,
                                              const char* imponibile, const char* aliquota,
                                              const char* importo) {
    linea->lato = lato;
    linea->assoggettamento = static_cast<char>(assoggettamento);
    linea->tipo = tipo;
    const bool fsn =
        s5::fnAssegnaNumeroAssoggettamentoCassaEdile_W32(assoggettamento) == ASSOGGETTAMENTO_FSN &&
        tipo == 1;
    const char* testo = fsn ? ETICHETTA_FSN : etichetta;
    std::memset(linea->etichetta, ' ', sizeof linea->etichetta);
    std::memcpy(linea->etichetta, testo, std::min(std::strlen(testo), sizeof linea->etichetta));
    std::memcpy(linea->imponibile, imponibile, 7);
    std::memcpy(linea->aliquota, aliquota, 7);
    std::memcpy(linea->importo, importo, 7);
}

void sbValorizzaRigaContributoCassaEdile(char* record, const char* tabella,
                                         const StrutturaContributoCassaEdile* linea, int r,
                                         int lato) {
    if (r < 0 || r >= RIGHE) return;
    const int numero = s5::fnAssegnaNumeroAssoggettamentoCassaEdile_W32(linea->assoggettamento);
    const std::string_view etichetta(linea->etichetta, sizeof linea->etichetta);
    if (lato != 1 && lato != 2) return;
    const int kAliquota = lato == 1 ? 1 : 3;
    if (numero == ASSOGGETTAMENTO_FSN && linea->tipo == 1) {
        if (lato == 1) pds::setTesto(record, be::BE_ETICHETTA_FSN, etichetta);
        pds::setDec(record, be::BE_COLONNA_0, leggi(linea->imponibile), RIGA_FSN);
        pds::setDec(record, *COLONNE[kAliquota], leggi(linea->aliquota), RIGA_FSN);
        pds::setDec(record, *COLONNE[kAliquota + 1], leggi(linea->importo), RIGA_FSN);
        return;
    }
    pds::setLettera(record, be::BE_ASSOGGETTAMENTO_RIGA, linea->assoggettamento, r);
    pds::setTesto(record, be::BE_ETICHETTA_RIGA, etichetta, r);
    pds::setDec(record, be::BE_COLONNA_0, leggi(linea->imponibile), r);
    const char tipo = *voce(tabella, r, 21);
    if (tipo != 'F' && tipo != 'L')
        pds::setDec(record, *COLONNE[kAliquota], leggi(linea->aliquota), r);
    pds::setDec(record, *COLONNE[kAliquota + 1], leggi(linea->importo), r);
    pds::setLettera(record, be::BE_VOCE_17, *voce(tabella, r, 17), r);
    pds::setLettera(record, be::BE_VOCE_TIPO, tipo, r);
    pds::setLettera(record, be::BE_VOCE_UNITA, *voce(tabella, r, 23), r);
    pds::setLettera(record, be::BE_VOCE_25, *voce(tabella, r, 25), r);
    pds::setDec(record, be::BE_VOCE_FISSO_DITTA, decVoce(tabella, r, 29), r);
    pds::setDec(record, be::BE_VOCE_FISSO_DIPENDENTE, decVoce(tabella, r, 30), r);
    pds::setLettera(record, be::BE_VOCE_31, *voce(tabella, r, 31), r);
    pds::setLettera(record, be::BE_VOCE_37, *voce(tabella, r, 37), r);
    if (lato == 1) {
        const char f = pds::lettera(record, be::BE_VALORIZZATA_FISSO, r);
        if (f == ' ' || f == '\0')
            pds::setLettera(record, be::BE_VALORIZZATA_FISSO, *voce(tabella, r, 25), r);
    }
    if (numero >= 1 && numero <= 4) {
        const int s = numero - 1;
        char* a = pds::posto(record, be::BE_ASSOGGETTAMENTI_A);
        char* b = pds::posto(record, be::BE_ASSOGGETTAMENTI_B);
        a[s] = *entrata(tabella, s, 2);
        a[4 + s] = *entrata(tabella, s, 8);
        pds::setDec(record, be::BE_ASSOGGETTAMENTI_IMPORTO, Dec::carica(entrata(tabella, s, 9), 7),
                    s);
        for (int i = 0; i < 5; ++i)
            b[4 * i + s] = *entrata(tabella, s, 3 + i);
        b[20 + s] = *entrata(tabella, s, 10);
        b[24 + s] = *entrata(tabella, s, 0);
        b[28 + s] = *entrata(tabella, s, 1);
    }
}

void sbTotalizzaSingolaRigaContributoCassaEdile(char* record, int riga) {
    if (riga < 0 || riga > RIGA_FSN) return;
    pds::setDec(record, be::BE_COLONNA_5,
                pds::dec(record, be::BE_COLONNA_1, riga) + pds::dec(record, be::BE_COLONNA_3, riga),
                riga);
    pds::setDec(record, be::BE_COLONNA_6,
                pds::dec(record, be::BE_COLONNA_2, riga) + pds::dec(record, be::BE_COLONNA_4, riga),
                riga);
}

void sbTotalizzaRigaFSNContributoCassaEdile(char* record) {
    sbTotalizzaSingolaRigaContributoCassaEdile(record, RIGA_FSN);
}

void sbTotalizzaSingolaColonnaContributoCassaEdile(char* record, int colonna, int conFsn) {
    for (int k = 1; k <= 6; ++k) {
        if (COLONNE[k]->offset != colonna) continue;
        Dec t;
        for (int r = 0; r < RIGHE; ++r)
            t += pds::dec(record, *COLONNE[k], r);
        if (conFsn == 1) t += pds::dec(record, *COLONNE[k], RIGA_FSN);
        pds::setDec(record, be::BE_TOTALE_COLONNA, t, k - 1);
    }
}

void sbTotalizzaRigheColonneContributoCassaEdile(char* record, int conFsn) {
    const int ultima = conFsn != 0 ? RIGA_FSN : RIGHE - 1;
    for (int r = 0; r <= ultima; ++r)
        sbTotalizzaSingolaRigaContributoCassaEdile(record, r);
    for (int k = 1; k <= 6; ++k)
        sbTotalizzaSingolaColonnaContributoCassaEdile(record, COLONNE[k]->offset, conFsn);
}

int fnIsCondizioneDiRicalcoloContributiCassaEdile(const char* busta, char* record,
                                                  const char* anagrafica, const char* ditta,
                                                  int messaggio) {
    const int dellaBusta = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const int propria = pds::intero(anagrafica, dip::DIP_CASSA_EDILE);
    if (propria != 0)
        pds::setIntero(record, be::BE_TABELLA, propria);
    else if (dellaBusta != 0)
        pds::setIntero(record, be::BE_TABELLA, dellaBusta);
    pds::setIntero(record, be::BE_CENTRO_COSTO, pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(record, be::BE_SOTTOCENTRO_COSTO, pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(record, be::BE_TABELLA), t)) return 0;
    const int32_t decorrenza = pds::data(t, tce::TCE_DECORRENZA);
    const int32_t registrata = pds::data(record, be::BE_DECORRENZA);
    if (decorrenza == 0 && registrata != 0) return 0;
    if (decorrenza != 0 && registrata != 0 && registrata > decorrenza) return 0;
    std::string azienda(pds::testo(ditta, pds::ditte::DT_RAGIONE_SOCIALE));
    const std::string_view seconda = pds::testo(ditta, pds::ditte::DT_RAGIONE_SOCIALE_2);
    if (seconda.find_first_not_of(" \0", 0, 2) != std::string_view::npos)
        azienda += seconda;
    else
        azienda = azienda.substr(0, 35);
    const std::string dipendente = (std::string(pds::testo(anagrafica, dip::DIP_COGNOME)) +
                                    std::string(pds::testo(anagrafica, dip::DIP_NOME)))
                                       .substr(0, 35);
    const bool ricalcola = !(decorrenza > pds::data(busta, bu::BU_PERIODO_FINE));
    if (messaggio != 0) {
        std::string testo(512, '\0');
        const int n = std::snprintf(
            testo.data(), testo.size(),
            "Azienda    [%04d]  [%-35.35s]\n\nDipendente [%04d]  [%-35.35s]\n\nBusta paga "
            "%c%dLa data di decorrenza dei contributi presente nel cedolino \xe8 %s rispetto a "
            "quella indicata nella tabella cassa edile. %s",
            pds::intero(ditta, pds::ditte::DT_DITTA), azienda.c_str(),
            pds::intero(busta, bu::BU_DIPENDENTE), dipendente.c_str(),
            pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
            registrata != 0 ? "antecedente" : "vuota",
            ricalcola ? "Nella busta paga, i contributi cassa edile c/azienda, saranno nuovamente "
                        "calcolati."
                      : "In questo caso, nel modello unificato, i contributi cassa edile "
                        "c/azienda, saranno riportati dalla busta paga.");
        testo.resize(n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), testo.size() - 1)
                           : 0);
        fnMessaggioBusta(13, 18, 0, 12, testo.c_str());
    }
    return ricalcola ? 1 : 0;
}

int fnCaricaVociVersamentoCassaEdile(const char* ditta, const char* busta, char* record,
                                     const char* anagrafica) {
    (void)ditta;
    const int dellaBusta = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const int propria = pds::intero(anagrafica, dip::DIP_CASSA_EDILE);
    bool etichette = false;
    if (propria != 0) {
        pds::setIntero(record, be::BE_TABELLA, propria);
    } else if (dellaBusta != 0) {
        pds::setIntero(record, be::BE_TABELLA, dellaBusta);
        etichette = true;
    }
    pds::setIntero(record, be::BE_CENTRO_COSTO, pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(record, be::BE_SOTTOCENTRO_COSTO, pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    char t[DIMENSIONE_RECORD];
    if (etichette && leggiTabellaCassaEdile(dellaBusta, t))
        for (int i = 0; i < RIGHE; ++i)
            pds::setTesto(record, be::BE_ETICHETTA_RIGA, pds::testo(t, tce::TCE_V00, i), i);
    return 0;
}

void sbImportoCausaleSaniceCassaEdile(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                      int fonte, int log) {
    if (log != 0)
        azzera(ctx, LOG_RITENUTE_AZIENDA, busta, bu::BU_RITENUTE_CE_AZIENDA);
    else
        pds::setDec(busta, bu::BU_RITENUTE_CE_AZIENDA, Dec{});
    char opzione = ' ';
    if (fnOpzioneTabellaCassaEdileDipendente(anagrafica, busta, &opzione) != 1 || opzione != 'S')
        return;
    char t[7];
    fnTotaleCausaliSanice(ctx, busta, t, fonte);
    if (log != 0)
        piu(ctx, LOG_RITENUTE_AZIENDA, busta, bu::BU_RITENUTE_CE_AZIENDA, leggi(t),
            "Importo causale SANICE");
    else
        aggiungi(busta, bu::BU_RITENUTE_CE_AZIENDA, leggi(t));
}

int sbCalcolaRitenuteCassaEdile(CalcoloBustaContext* ctx, char* busta, char* sbuste, char* bustece,
                                char* nuovoConguaglio, const char* ore, char* altriDati,
                                const char* ditta, const char* anagrafica, int modoCalcolo,
                                int mese, int anno, int log, int fonte, int modo) {
    (void)altriDati;
    if (modo == 1) {
        const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
        if (stato == '2' || stato == '4' || stato == '7') return 0;
        if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_BASE_N) != 'N')
            return 0;
        if (fnIsBustaAggiuntivaEsclusa(anagrafica, busta) != 0) return 0;
        const char marcatore = pds::lettera(bustece, be::BE_NUOVO_CALCOLO);
        if (marcatore == '0') return 0;
        if ((marcatore == ' ' || marcatore == '\0') &&
            fnIsCondizioneDiRicalcoloContributiCassaEdile(busta, bustece, anagrafica, ditta, 0) ==
                0) {
            pds::setLettera(bustece, be::BE_NUOVO_CALCOLO, '0');
            return 0;
        }
    }
    if (modo == 1 || modo == 2) {
        const char marcatore = pds::lettera(bustece, be::BE_NUOVO_CALCOLO);
        if (marcatore == ' ' || marcatore == '\0')
            sbAzzeraRigheContributoCassaEdile(bustece);
        else
            sbAzzeraRigheRicalcolabiliContributoCassaEdile(bustece);
        if (modo == 1) pds::setLettera(bustece, be::BE_NUOVO_CALCOLO, '1');
    }
    fnCaricaVociVersamentoCassaEdile(ditta, busta, bustece, anagrafica);
    char tabella[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(bustece, be::BE_TABELLA), tabella)) return 0;
    char qualifica[DIMENSIONE_RECORD] = {};
    if (!leggiQualificaBusta(busta, qualifica)) return 0;
    const int32_t decorrenza = pds::data(tabella, tce::TCE_DECORRENZA);
    if (modo == 1 || modo == 2) pds::setData(bustece, be::BE_DECORRENZA, decorrenza);
    if (ctx != nullptr && contestoAvvisato != ctx && decorrenza != 0) {
        const int32_t dataBusta = pds::data(busta, bu::BU_PERIODO_FINE);
        if (dataBusta != pds::data(bustece, be::BE_DECORRENZA)) {
            pds::setData(bustece, be::BE_DECORRENZA, decorrenza);
            if (dataBusta < decorrenza) {
                contestoAvvisato = ctx;
                fnMessaggioBusta(13, 18, 0, 12,
                                 "La tabella cassa edile contiene una \"Data di decorrenza\" "
                                 "successiva all'elaborazione del mese selezionato. Controllare "
                                 "i dati della tabella selezionata");
            }
        }
    }
    Dec basi[5];
    const Dec h = leggi(ore);
    if (modo != 3) {
        ImponibiliCassaEdile imponibili;
        const std::string provincia(pds::testo(tabella, tce::TCE_PROVINCIA).substr(0, 4));
        sbCalcolaImponibiliCassaEdile(ctx, &imponibili, busta, sbuste, bustece, provincia.c_str(),
                                      ditta, anagrafica, tabella, qualifica,
                                      fnIsPartTime(anagrafica, qualifica), log, fonte, modo);
        for (int e = 0; e < 5; ++e)
            basi[e] = leggi(imponibili.importi[e]);
        pds::setDec(bustece, be::BE_IMPONIBILE_GNF, basi[0]);
        pds::setDec(bustece, be::BE_IMPONIBILE_CONTRIBUTI, basi[1]);
        pds::setDec(bustece, be::BE_IMPONIBILE_TFR, basi[2]);
        pds::setDec(bustece, be::BE_IMPONIBILE_GNM, basi[4]);
        if (!passoVoci(ctx, busta, bustece, tabella, qualifica, ditta, anagrafica, basi, h,
                       modoCalcolo, modo, 2, nuovoConguaglio, mese, anno, fonte))
            return 1;
    }
    if (!passoVoci(ctx, busta, bustece, tabella, qualifica, ditta, anagrafica, basi, h, modoCalcolo,
                   modo, 1, nuovoConguaglio, mese, anno, fonte))
        return 1;
    sbTotalizzaRigheColonneContributoCassaEdile(bustece, 1);
    const Dec b = pds::dec(bustece, be::BE_COLONNA_0, 0);
    if (modo == 0 && !b.zero()) {
        const bool fisso = pds::lettera(bustece, be::BE_VALORIZZATA_FISSO, 0) == '1';
        totali.esentiIRPEFDipendente +=
            perc(b, fisso ? pds::dec(tabella, tce::TCE_TOTALI_ALIQUOTE_NUOVO_REGIME, 0)
                          : pds::dec(tabella, tce::TCE_TOTALI, 1));
        const Dec azienda = pds::dec(tabella, tce::TCE_TOTALI, 0);
        if (!azienda.zero()) totali.contributoAziendaIRPEF += perc(b, azienda);
        totali.esentiINPS +=
            perc(b, fisso ? pds::dec(tabella, tce::TCE_TOTALI_ALIQUOTE_NUOVO_REGIME, 1)
                          : pds::dec(tabella, tce::TCE_TOTALI, 2));
    }
    return 0;
}

void sbAggiungiMaggiorazioneSanice(int lato, const char* importo) {
    (lato == 1 ? totali.maggiorazioneSaniceAzienda : totali.maggiorazioneSaniceDipendente) +=
        leggi(importo);
}

void sbAzzeraMaggiorazioneSanice() {
    totali.maggiorazioneSaniceAzienda = Dec{};
    totali.maggiorazioneSaniceDipendente = Dec{};
}

int fnContributoCIGApprendistiCassaEdile(CalcoloBustaContext* ctx, const char* busta,
                                         char* risultato, int lato) {
    scrivi(risultato, Dec{});
    const std::string_view tipo(ctx->tabelle.tipoContribuzione, 2);
    if (tipo != "A1" && tipo != "A2") return 0;
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t)) return 0;
    Dec base;
    switch (byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 0)) {
        case '1':
            base = pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE);
            break;
        case '2':
            base = pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE);
            break;
        default:
            break;
    }
    const Dec aliquota = pds::dec(t, tce::TCE_ALIQUOTE_APPRENDISTI, lato == 1 ? 1 : 0);
    if (!aliquota.zero()) scrivi(risultato, arrotonda(perc(base, aliquota), 0));
    return 0;
}

int fnImponibileVoceCassaEdileDipendente(CalcoloBustaContext* ctx, int voceTabella) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    if (voceTabella < 0 || voceTabella >= RIGHE ||
        !leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t))
        return 0;
    char qualifica[DIMENSIONE_RECORD] = {};
    const bool q = leggiQualificaBusta(busta, qualifica);
    pds::setDec(busta, bu::BU_RITENUTE_CE_AZIENDA,
                imponibileVoce(ctx, t, voceTabella, CAMPI_DIPENDENTE, LOG_RITENUTE_DIPENDENTE,
                               q ? qualifica : nullptr));
    return 0;
}

void sbContributiCassaEdileDipendente(CalcoloBustaContext* ctx, const char* ore, char* altriDati) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t)) return;
    const Dec h = leggi(ore);
    const CampiLato& c = CAMPI_DIPENDENTE;
    for (int i = 0; i < RIGHE; ++i) {
        const char tipo = *voce(t, i, c.tipo);
        if (tipo == 'S' ||
            (decVoce(t, i, c.aliquota).zero() && decVoce(t, i, c.alternativa).zero()))
            continue;
        const Dec v = valoreVoce(busta, t, i, c, h);
        const std::string etichetta(pds::testo(t, tce::TCE_V00, i));
        // The item's amount is worked in the company contribution field, still clear before
        // the company pass, and cleared again after the item.
        if (tipo == 'P') {
            fnImponibileVoceCassaEdileDipendente(ctx, i);
            pds::setDec(busta, bu::BU_RITENUTE_CE_AZIENDA,
                        arrotonda(percento(ctx, LOG_RITENUTE_DIPENDENTE,
                                           pds::dec(busta, bu::BU_RITENUTE_CE_AZIENDA),
                                           etichetta.c_str(), v, "Aliquota"),
                                  0));
        } else {
            pds::setDec(busta, bu::BU_RITENUTE_CE_AZIENDA,
                        importoFissoVoce(ctx, t, i, *voce(t, i, c.unita), v,
                                         LOG_RITENUTE_DIPENDENTE, false));
        }
        const Dec x = pds::dec(busta, bu::BU_RITENUTE_CE_AZIENDA);
        pds::setDec(busta, bu::BU_RITENUTE_CE_AZIENDA, Dec{});
        if (x.zero()) continue;
        piu(ctx, LOG_RITENUTE_DIPENDENTE, busta, bu::BU_RITENUTE_CE_DIPENDENTE, x,
            etichetta.c_str());
        if (altriDati != nullptr)
            aggiungi(altriDati,
                     *voce(t, i, 31) == '1' ? pds::abuste::AB_CE_DIPENDENTE_2
                                            : pds::abuste::AB_CE_DIPENDENTE,
                     x);
        const bool maggiorazione = *voce(t, i, c.maggiorazione) == '1';
        if (maggiorazione) totali.maggiorazioneDipendente += x;
        const char esenzione = *voce(t, i, c.esenzione);
        if (esenzione == '1' || esenzione == '3') totali.esentiIRPEFDipendente += x;
        if ((esenzione == '2' || esenzione == '3') && maggiorazione)
            totali.esentiINPSDipendente += x;
    }
    char apprendisti[7];
    fnContributoCIGApprendistiCassaEdile(ctx, busta, apprendisti, 1);
    const Dec ca = leggi(apprendisti);
    piu(ctx, LOG_RITENUTE_DIPENDENTE, busta, bu::BU_RITENUTE_CE_DIPENDENTE, ca,
        "Contributo CIG apprendisti c/dipendente");
    if (altriDati != nullptr) aggiungi(altriDati, pds::abuste::AB_CE_DIPENDENTE, ca);
}

void sbContributiCassaEdileAzienda(CalcoloBustaContext* ctx, const char* ore, char* altriDati) {
    char* busta = ctx->recordBusta;
    char* nuovoConguaglio = ctx->datiNuovoConguaglio;
    if (nuovoConguaglio != nullptr) {
        pds::setDec(nuovoConguaglio, pds::abuste::AB_NC_APE_ORDINARIO, Dec{});
        pds::setDec(nuovoConguaglio, pds::abuste::AB_NC_APE_ADDEBITATO, Dec{});
    }
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t)) return;
    char qualifica[DIMENSIONE_RECORD] = {};
    const bool q = leggiQualificaBusta(busta, qualifica);
    const Dec h = leggi(ore);
    const CampiLato& c = CAMPI_AZIENDA;
    const char* anagrafica = ctx->anagraficaDipendente;
    StatoMinimoAPE ape;
    for (int i = 0; i < RIGHE; ++i) {
        const char tipo = *voce(t, i, c.tipo);
        if (tipo == 'S' ||
            (decVoce(t, i, c.aliquota).zero() && decVoce(t, i, c.alternativa).zero()))
            continue;
        const Dec v = valoreVoce(busta, t, i, c, h);
        const std::string etichetta(pds::testo(t, tce::TCE_V00, i));
        const Dec minimo = decVoce(t, i, 33);
        Dec x;
        if (tipo == 'O') {
            Dec w = pds::dec(busta, bu::BU_PAGA_BASE) + pds::dec(busta, bu::BU_CONTINGENZA);
            for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
                if (personalizzazione(riga(ctx, n), "FOSACE")) w += importo(riga(ctx, n));
            if (!w.zero()) {
                w = dividi(w, pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
                w = per(ctx, LOG_RITENUTE_AZIENDA, w, "Importo orario c/azienda",
                        pds::dec(busta, bu::BU_ORE_LAVORATE), "Ore lavorate");
                x = arrotonda(percento(ctx, LOG_RITENUTE_AZIENDA, w, "Ritenute", v,
                                       "Contributo totale calcolato"),
                              0);
            }
        } else if (tipo == 'P' || tipo == 'C') {
            if (tipo == 'C' && ctx->modoCalcolo != 0 && !ape.preparato)
                ape = statoMinimoAPE(busta, t, ctx->recordDitta, anagrafica, ctx->modoCalcolo,
                                     ctx->meseRiferimento, ctx->annoRiferimento, minimo);
            const Dec base =
                imponibileVoce(ctx, t, i, c, LOG_RITENUTE_AZIENDA, q ? qualifica : nullptr);
            if (!base.zero()) {
                if (tipo == 'C' && ctx->modoCalcolo != 0 && ape.applicabile)
                    x = addebitoAPE(ctx, LOG_RITENUTE_AZIENDA, ape, base, etichetta.c_str(), v,
                                    minimo, nuovoConguaglio);
                else
                    x = arrotonda(
                        percento(ctx, LOG_RITENUTE_AZIENDA, base, etichetta.c_str(), v, "Aliquota"),
                        0);
            }
        } else
            x = importoFissoVoce(ctx, t, i, *voce(t, i, c.unita), v, LOG_RITENUTE_AZIENDA, true);
        if (x.zero()) continue;
        piu(ctx, LOG_RITENUTE_AZIENDA, busta, bu::BU_RITENUTE_CE_AZIENDA, x, etichetta.c_str());
        if (altriDati != nullptr)
            aggiungi(altriDati,
                     *voce(t, i, 31) == '1' ? pds::abuste::AB_ENTI_CASSA_EDILE
                                            : pds::abuste::AB_CE_AZIENDA,
                     x);
        const bool maggiorazione = *voce(t, i, c.maggiorazione) == '1';
        if (maggiorazione) totali.maggiorazioneAzienda += x;
        const char esenzione = *voce(t, i, c.esenzione);
        if (esenzione == '0' || esenzione == '2') totali.contributoAziendaIRPEF += x;
        if ((esenzione == '2' || esenzione == '3') && maggiorazione) totali.esentiINPSAzienda += x;
    }
    char apprendisti[7];
    fnContributoCIGApprendistiCassaEdile(ctx, busta, apprendisti, 0);
    const Dec ca = leggi(apprendisti);
    piu(ctx, LOG_RITENUTE_AZIENDA, busta, bu::BU_RITENUTE_CE_AZIENDA, ca,
        "Contributo CIG apprendisti c/azienda");
    if (altriDati != nullptr) aggiungi(altriDati, pds::abuste::AB_CE_AZIENDA, ca);
}

void sbImponibileCassaEdile_GNF(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* tabella,
                                const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                const ImportiCausaliCassaEdile* importi, char* risultato, int log,
                                int /*codiceLog*/, int modo) {
    scrivi(risultato, imponibileGNF(ctx, busta, sbuste, tabella, convenzionale, importi,
                                    leggi(risultato), log, modo));
}

void sbImponibileCassaEdile_GNM(CalcoloBustaContext* ctx, const char* busta, const char* sbuste,
                                const char* tabella,
                                const RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                const ImportiCausaliCassaEdile* importi, char* risultato, int log,
                                int /*codiceLog*/, int modo) {
    scrivi(risultato, imponibileGNM(ctx, busta, sbuste, tabella, convenzionale, importi,
                                    leggi(risultato), log, modo));
}

void sbImponibileCassaEdile_TFR(CalcoloBustaContext* /*ctx*/, const char* busta, int codiceTabella,
                                char* risultato, int /*log*/, int /*codiceLog*/) {
    scrivi(risultato, imponibileTFR(busta, codiceTabella, leggi(risultato)));
}

namespace {

// One calculation of the payslip's Cassa Edile contributions: the records, the fund's table,
// the notional pay and what the steps leave for the later ones.
struct CalcoloCassaEdile {
    CalcoloBustaContext* ctx;
    char* altriDati;
    char* sbuste;
    char* busta;
    char* bustece;
    const char* anagrafica;
    Dec tfrIniziale{};  // the TFR base before the fund's gratuity
    Dec totale4{};      // the pay items of subjection '4', as the valuation left them
    char t[DIMENSIONE_RECORD] = {};
    bool nuovo = false;
    Dec retfig{};
    bool virtualeNelleBasi = false;
    bool retfigNellaBase = false;
    bool tfr = false;
    char ore[7] = {};
};

// The health-fund totals come from the pay-item computation, which ran before: every other
// total starts from zero.
void sbAzzeraTotaliCassaEdile() {
    const Dec dipendente = totali.maggiorazioneSaniceDipendente;
    const Dec aziendaSanice = totali.maggiorazioneSaniceAzienda;
    totali = TotaliCassaEdile{};
    totali.maggiorazioneSaniceDipendente = dipendente;
    totali.maggiorazioneSaniceAzienda = aziendaSanice;
}

// The fund amounts of the other data start from zero.
void sbAzzeraAltriDatiCassaEdile(char* altriDati) {
    if (altriDati == nullptr) return;
    for (const pds::Campo* f : {&pds::abuste::AB_CE_DIPENDENTE, &pds::abuste::AB_CE_DIPENDENTE_2,
                                &pds::abuste::AB_CE_AZIENDA, &pds::abuste::AB_ENTI_CASSA_EDILE})
        pds::setDec(altriDati, *f, Dec{});
}

// An additional payslip 'N' of an adjustment of kind 5 keeps no fund bases.
bool fnAggiuntivaSenzaCassaEdile(const CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    if (pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) != 5 ||
        pds::lettera(busta, bu::BU_GENERE) != 'A' || pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N')
        return false;
    pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE, Dec{});
    pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE, Dec{});
    pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, Dec{});
    azzera(ctx, LOG_MALATTIA, busta, bu::BU_IMPONIBILE_MALATTIA);
    azzera(ctx, 6, busta, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA);
    azzera(ctx, 7, busta, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA);
    return true;
}

// Whether the payslip has a fund base or the pay items of subjection '4' and '5' give one.
bool fnConImponibiliCassaEdile(const CalcoloCassaEdile& c) {
    const char* busta = c.busta;
    const ValutazioneCausali& v = c.ctx->valutazione;
    const Dec zero{};
    return pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE) > zero ||
           pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE) > zero ||
           pds::dec(busta, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA) > zero ||
           pds::dec(busta, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA) > zero || c.totale4 > zero ||
           leggi(v.cassaEdileAliquote[1]) > zero || leggi(v.cassaEdileAliquote[0]) > zero ||
           leggi(v.cassaEdile5Accantonamento) > zero || leggi(v.cassaEdile5Gratifica) > zero;
}

// Without fund bases only the new calculation's payment items, and its health-fund withholding
// when a row has the SANICE personalisation.
int fnSenzaImponibiliCassaEdile(const CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    if (!c.nuovo) return 0;
    fnCaricaVociVersamentoCassaEdile(ctx->recordDitta, c.busta, c.bustece, c.anagrafica);
    if (!rigaConPersonalizzazione(ctx, "SANICE")) return 0;
    char ore[7] = {};
    return sbCalcolaRitenuteCassaEdile(ctx, c.busta, c.sbuste, c.bustece, ctx->datiNuovoConguaglio,
                                       ore, c.altriDati, ctx->recordDitta, c.anagrafica,
                                       ctx->modoCalcolo, ctx->meseRiferimento, ctx->annoRiferimento,
                                       1, 0, 3);
}

// The INPS base net of the fund: the gratuity plus the social-security base.
void sbImponibileINPSNettoCassaEdile(const CalcoloCassaEdile& c) {
    char* busta = c.busta;
    pds::setDec(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE, pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE));
    piu(c.ctx, LOG_INPS_NETTO, busta, bu::BU_IMPONIBILE_INPS_NETTO_CE,
        pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
        "Imp.Prev. - Esenti ritenute sociali - Gratifica Ferie/Festivit\xe0");
}

// The worker's and the company's contributions: the old calculation's, or the new calculation's
// withholdings.
int fnContributiCassaEdile(CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    if (!c.nuovo) {
        sbContributiCassaEdileDipendente(ctx, c.ore, c.altriDati);
        sbContributiCassaEdileAzienda(ctx, c.ore, c.altriDati);
        return 0;
    }
    return sbCalcolaRitenuteCassaEdile(ctx, c.busta, c.sbuste, c.bustece, ctx->datiNuovoConguaglio,
                                       c.ore, c.altriDati, ctx->recordDitta, c.anagrafica,
                                       ctx->modoCalcolo, ctx->meseRiferimento, ctx->annoRiferimento,
                                       1, 0, 0);
}

// The first calculation: the bases (on a conventional pay when the table says so), gratuity and
// provision, the INPS base net of the fund, the notional pay in the base of the contributions,
// the TFR base with the gratuity and the contributions; 1 when they cannot be worked out.
int fnPrimoCalcoloCassaEdile(CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    const char* t = c.t;
    const ValutazioneCausali& v = ctx->valutazione;
    sbBasiRetribuzioneConvenzionaleCassaEdile(ctx, c.altriDati);
    c.retfig = leggi(v.importoRetfig);
    c.virtualeNelleBasi = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 0) == 'S';
    c.retfigNellaBase = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 0) == 'N' && !c.retfig.zero();
    gratificaMalattiaCassaEdile(busta, t, true);
    gratificaEAccantonamento(ctx, t);
    piu(ctx, LOG_IMPONIBILE, busta, bu::BU_IMPONIBILE_CASSA_EDILE, c.totale4,
        "Causali con assoggettamento cassa edile '4'");
    sbImponibileINPSNettoCassaEdile(c);
    // The notional pay counts in the fund base of the contributions of the first calculation.
    if (c.retfigNellaBase)
        piu(ctx, LOG_IMPONIBILE, busta, bu::BU_IMPONIBILE_CASSA_EDILE, c.retfig,
            "Causali con personalizzazione RETFIG");
    pds::setDec(busta, bu::BU_IMPONIBILE_TFR_MESE, c.tfrIniziale);
    if (c.retfig.zero() && c.nuovo) sbCausaleRiposiAnnuiCassaEdile(ctx, t, c.altriDati, c.sbuste);
    // The worker's TFR option code is not loaded by the context: the TFR base takes the gratuity
    // whenever the payslip has TFR days and a TFR base.
    c.tfr = !pds::dec(busta, bu::BU_GG_ORE_TFR).zero() &&
            !pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE).zero();
    if (c.tfr)
        aggiungi(busta, bu::BU_IMPONIBILE_TFR_MESE, pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE));
    if (fnOreLavorabiliMeseDaCalendario(ctx, c.ore) != 0) return 1;
    if (fnContributiCassaEdile(c) != 0) return 1;
    if (c.retfigNellaBase)
        meno(ctx, LOG_IMPONIBILE, busta, bu::BU_IMPONIBILE_CASSA_EDILE, c.retfig,
             "Causali con personalizzazione RETFIG");
    totali.maggiorazioneAzienda += totali.maggiorazioneSaniceAzienda;
    totali.maggiorazioneDipendente += totali.maggiorazioneSaniceDipendente;
    // The surcharge the contributions would bear with the notional pay, set against the final
    // one at the end.
    if (pds::lettera(t, tce::TCE_MAGGIORAZIONE) == 'S' && !c.retfig.zero()) {
        const Dec quindici = Dec::daIntero(15);
        pds::setDec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI,
                    c.nuovo && c.virtualeNelleBasi
                        ? Dec{}
                        : perc(totali.maggiorazioneDipendente, quindici) +
                              perc(totali.maggiorazioneAzienda, quindici));
    }
    if (c.sbuste != nullptr) {
        pds::setDec(c.sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE, Dec{});
        pds::setDec(c.sbuste, sb::SB_ACCANTONAMENTO_VIRTUALE_CE, Dec{});
        pds::setDec(c.sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE_2, Dec{});
    }
    return 0;
}

// The gratuity, the provision and the contributions again with the notional pay taken out of
// the gratuity and provision bases; the notional pay's gratuity and provision are kept apart as
// virtual amounts. 1 when the contributions cannot be worked out.
int fnCalcoloSenzaRetribuzioneFigurativa(CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    char* sbuste = c.sbuste;
    const char* t = c.t;
    const Dec retfig = c.retfig;
    azzera(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE);
    const char baseMalattia = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 3);
    if (baseMalattia == '1' || baseMalattia == '3' ||
        byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 9) == 'S')
        pds::setDec(busta, bu::BU_GRATIFICA_MALATTIA_CE, Dec{});
    azzera(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE);
    azzera(ctx, LOG_RITENUTE_DIPENDENTE, busta, bu::BU_RITENUTE_CE_DIPENDENTE);
    azzera(ctx, LOG_RITENUTE_AZIENDA, busta, bu::BU_RITENUTE_CE_AZIENDA);
    sbAzzeraAltriDatiCassaEdile(c.altriDati);
    pds::setDec(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE, Dec{});
    azzera(ctx, LOG_ACCANTONAMENTO_INFORTUNIO, busta, bu::BU_ACCANTONAMENTO_CE_INFORTUNIO);
    sbAzzeraTotaliCassaEdile();
    azzera(ctx, LOG_GRATIFICA_INFORTUNIO, busta, bu::BU_GRATIFICA_CE_INFORTUNIO);
    meno(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE, retfig,
         "Causali con personalizzazione RETFIG");
    meno(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, retfig,
         "Causali con personalizzazione RETFIG");
    pds::setDec(busta, bu::BU_GRATIFICA_CE_VIRTUALE, perc(retfig, percentualeGratifica(t)));
    gratificaEAccantonamento(ctx, t, true);
    sbImponibileINPSNettoCassaEdile(c);
    meno(ctx, LOG_INPS_NETTO, busta, bu::BU_IMPONIBILE_INPS_NETTO_CE, retfig,
         "Causali con personalizzazione RETFIG");
    pds::setDec(busta, bu::BU_IMPONIBILE_TFR_MESE, c.tfrIniziale);
    if (c.nuovo && sbuste != nullptr) {
        pds::setDec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE, arrotonda(retfig, 0));
        pds::setDec(sbuste, sb::SB_ACCANTONAMENTO_VIRTUALE_CE,
                    arrotonda(perc(pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE),
                                   percentualeAccantonamento(t)),
                              0));
    }
    if (c.nuovo) {
        piu(ctx, LOG_GRATIFICA, busta, bu::BU_GRATIFICA_FERIE_CE,
            pds::dec(busta, bu::BU_GRATIFICA_CE_VIRTUALE), "Gratifica Cassa Edile virtuale");
        if (sbuste != nullptr)
            piu(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE,
                pds::dec(sbuste, sb::SB_ACCANTONAMENTO_VIRTUALE_CE), "Accantonamento virtuale");
        sbCausaleRiposiAnnuiCassaEdile(ctx, t, c.altriDati, sbuste);
    }
    if (c.tfr)
        aggiungi(busta, bu::BU_IMPONIBILE_TFR_MESE, pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE));
    return fnContributiCassaEdile(c);
}

// The gratuity (and the virtual gratuity, once) into the gross pay and the INPS, TFR and relief
// bases.
void sbGratificaNelleBasi(const CalcoloCassaEdile& c, bool sgravio) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    for (const pds::Campo* f :
         {&bu::BU_GRATIFICA_FERIE_CE, &bu::BU_GRATIFICA_CE_INFORTUNIO, &bu::BU_ACCANTONAMENTI_CE})
        pds::setDec(busta, *f, arrotonda(pds::dec(busta, *f), 0));
    pds::setDec(busta, bu::BU_IMPONIBILE_TFR_MESE, c.tfrIniziale);
    const Dec gratifica = pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE);
    // The virtual gratuity enters the INPS base once: under the fund's rows the calculation
    // without the notional pay has already put it into the gratuity.
    const Dec virtuale =
        c.nuovo && !c.retfig.zero() ? Dec{} : pds::dec(busta, bu::BU_GRATIFICA_CE_VIRTUALE);
    piu(ctx, LOG_LORDO, busta, bu::BU_TOTALE_LORDO, gratifica,
        "Gratifica Ferie/Festivit\xe0 Cassa Edile");
    piu(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE, gratifica,
        "Gratifica Ferie/Festivit\xe0 Cassa Edile");
    aggiungi(busta, bu::BU_IMPONIBILE_1202, gratifica);
    piu(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE, virtuale,
        "Gratifica Cassa Edile virtuale");
    aggiungi(busta, bu::BU_IMPONIBILE_1202, virtuale);
    if (c.tfr)
        piu(ctx, LOG_TFR, busta, bu::BU_IMPONIBILE_TFR_MESE, gratifica,
            "Gratifica Ferie/Festivit\xe0 Cassa Edile");
    if (sgravio) aggiungi(busta, bu::BU_BASE_SGRAVIO, gratifica);
}

// The 15% surcharge on the worker's and the company's contributions into the INPS base (and
// the relief's), with the virtual surcharge's difference.
void sbMaggiorazioneCassaEdile(const CalcoloCassaEdile& c, bool sgravio) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    if (pds::lettera(c.t, tce::TCE_MAGGIORAZIONE) != 'S') return;
    const Dec quindici = Dec::daIntero(15);
    const Dec m = perc(totali.maggiorazioneDipendente, quindici);
    if (!totali.maggiorazioneDipendente.zero())
        pds::setDec(busta, bu::BU_MAGGIORAZIONE_CE,
                    percento(ctx, LOG_MAGGIORAZIONE, totali.maggiorazioneDipendente,
                             "Totale contributi dipendente soggetti a maggiorazione", quindici,
                             "Maggiorazione su contr. C.E. dipendente"));
    else
        pds::setDec(busta, bu::BU_MAGGIORAZIONE_CE, m);
    const Dec md = pds::dec(busta, bu::BU_MAGGIORAZIONE_CE);
    piu(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE, md,
        "Maggiorazione 15% Cassa Edile");
    aggiungi(busta, bu::BU_IMPONIBILE_1202, md);
    if (sgravio) aggiungi(busta, bu::BU_BASE_SGRAVIO, md);
    const Dec n = totali.maggiorazioneAzienda.zero()
                      ? Dec{}
                      : percento(ctx, LOG_MAGGIORAZIONE, totali.maggiorazioneAzienda,
                                 "Totale contributi azienda soggetti a maggiorazione", quindici,
                                 "Maggiorazione su contr. C.E. azienda");
    pds::setDec(busta, bu::BU_MAGGIORAZIONE_CE,
                arrotonda(pds::dec(busta, bu::BU_MAGGIORAZIONE_CE) + n, 0));
    piu(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE, n,
        "Maggiorazione 15% azienda");
    aggiungi(busta, bu::BU_IMPONIBILE_1202, n);
    if (sgravio) aggiungi(busta, bu::BU_BASE_SGRAVIO, n);
    if (!pds::dec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI).zero()) {
        pds::setDec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI,
                    pds::dec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI) -
                        pds::dec(busta, bu::BU_MAGGIORAZIONE_CE));
        piu(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
            pds::dec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI), "15% Magg. Previdenziale virtuale");
        aggiungi(busta, bu::BU_IMPONIBILE_1202, pds::dec(busta, bu::BU_ONERI_DATI_SUPPLEMENTARI));
    }
}

// The amounts exempt from INPS leave its base (and the relief's); the exempt withholdings, the
// company contribution subject to IRPEF into its base.
void sbEsentiCassaEdile(const CalcoloCassaEdile& c, bool sgravio) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    char* sbuste = c.sbuste;
    const bool nuovo = c.nuovo;
    if (nuovo) {
        meno(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE, totali.esentiINPS,
             "Importi esenti INPS");
        if (sgravio) aggiungi(busta, bu::BU_BASE_SGRAVIO, -totali.esentiINPS);
    } else {
        meno(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
             totali.esentiINPSAzienda, "Importi esenti INPS azienda");
        meno(ctx, LOG_PREVIDENZIALE, busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
             totali.esentiINPSDipendente, "Importi esenti INPS dipendente");
        if (sgravio)
            aggiungi(busta, bu::BU_BASE_SGRAVIO,
                     -(totali.esentiINPSAzienda + totali.esentiINPSDipendente));
    }
    pds::setDec(busta, bu::BU_RITENUTE_CE_ESENTI_INPS, Dec{});
    if (nuovo && !totali.esentiINPS.zero())
        piu(ctx, LOG_ESENTI_INPS, busta, bu::BU_RITENUTE_CE_ESENTI_INPS, totali.esentiINPS,
            "Importi esenti INPS");
    if (!nuovo && !(totali.esentiINPSDipendente + totali.esentiINPSAzienda).zero())
        piu(ctx, LOG_ESENTI_INPS, busta, bu::BU_RITENUTE_CE_ESENTI_INPS,
            totali.esentiINPSDipendente + totali.esentiINPSAzienda, "Importi esenti INPS");
    pds::setDec(busta, bu::BU_RITENUTE_CE_ESENTI_IRPEF, Dec{});
    if (!totali.esentiIRPEFDipendente.zero())
        piu(ctx, LOG_ESENTI_IRPEF, busta, bu::BU_RITENUTE_CE_ESENTI_IRPEF,
            arrotonda(totali.esentiIRPEFDipendente, 0), "Importi esenti IRPEF dipendente");
    if (nuovo && sbuste != nullptr) {
        pds::setDec(sbuste, sb::SB_CONTRIBUTO_AZIENDA_IRPEF_CE, Dec{});
        if (!totali.contributoAziendaIRPEF.zero())
            piu(ctx, LOG_CONTRIBUTO_AZIENDA_IRPEF, sbuste, sb::SB_CONTRIBUTO_AZIENDA_IRPEF_CE,
                totali.contributoAziendaIRPEF, "Contributo azienda soggetto IRPEF");
    }
    piu(ctx, LOG_IRPEF, busta, bu::BU_IMPONIBILE_IRPEF, totali.contributoAziendaIRPEF,
        "Contributo azienda soggetto IRPEF");
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, totali.contributoAziendaIRPEF);
}

// The INPS rate of the payslip's contribution table: the rates of its bodies whose code, once
// remapped, is the pension fund's "0001"; 0 without a table or when it cannot be read.
Dec aliquotaEnte0001(const char* busta) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return Dec{};
    char tabella[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', "/usr/pag/base/tabae", tabella, 0) !=
        1)
        return Dec{};
    Dec aliquota;
    for (int k = 0; k < pds::tabae::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
        char codice[4];
        s5::fnRimappaCodiceEnteW32(pds::posto(tabella, pds::tabae::TB_CODICE_ENTE_MAPPATO, k),
                                   codice);
        if (std::string_view(codice, sizeof codice) == "0001")
            aliquota += pds::dec(tabella, pds::tabae::TB_ALIQUOTA_ENTE, k);
    }
    return aliquota;
}

// The recovery of a negative INPS base: the recovery item 10528 is set again from scratch, and
// only a payslip that carries the negative-base item 10527 gets it, valued at the rate the
// payslip names for it or else at its own rate plus the pension fund's rate of its table.
void sbRecuperoImponibileINPSNegativo(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    fnRimuoviRigheCodiceCausale(ctx, 10528);
    const Dec negativo = leggi(ctx->valutazione.baseContributivaNegativa);
    if (negativo.zero()) return;
    bool conNegativo = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        conNegativo = conNegativo || codiceRiga(ctx, n) == 10527;
    if (!conNegativo) return;
    Dec aliquota = pds::dec(busta, bu::BU_BASE_10528);
    if (aliquota.zero()) aliquota = pds::dec(busta, bu::BU_ALIQUOTA) + aliquotaEnte0001(busta);
    char recupero[7];
    scrivi(recupero, arrotonda(perc(negativo, aliquota), 0));
    fnImpostaRigaCausaleDaCodice(ctx, busta, 10528, 'C', nullptr, recupero, recupero, 0);
}

// The common end: the gratuity, the surcharge and the exempt amounts into the bases, the
// subjection-'5' rows back into the fund bases, the recovery of a negative INPS base and the
// employment-incentive item of the fund's rows.
int fnFineCalcoloCassaEdile(const CalcoloCassaEdile& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    const ValutazioneCausali& v = ctx->valutazione;
    const bool sgravio = fnSgravioApplicabile(ctx->recordDitta, c.anagrafica, busta, nullptr) != 0;
    sbGratificaNelleBasi(c, sgravio);
    sbMaggiorazioneCassaEdile(c, sgravio);
    sbEsentiCassaEdile(c, sgravio);
    // The subjection-'5' rows, kept out of the bases the fund was valued on, come back into them.
    piu(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
        leggi(v.cassaEdile5Gratifica), "Causali con assoggettamento cassa edile '5'");
    piu(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
        leggi(v.cassaEdile5Accantonamento), "Causali con assoggettamento cassa edile '5'");
    aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, -pds::dec(busta, bu::BU_MAGGIORAZIONE_CE));
    if (pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{})
        scrivi(ctx->valutazione.baseContributivaNegativa, Dec{});
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S' && ctx->flagVariazione == 0)
        sbRecuperoImponibileINPSNegativo(ctx);
    if (c.nuovo)
        sbCausaleIncentivoOccupazione(ctx, busta, c.anagrafica, ctx->recordDitta, c.bustece);
    return 0;
}

}  // namespace

int sbCalcolaContributiCassaEdile(CalcoloBustaContext* ctx, char* altriDati, char* sbuste) {
    CalcoloCassaEdile c{ctx,
                        altriDati,
                        sbuste,
                        ctx->recordBusta,
                        ctx->datiBusteCE,
                        ctx->anagraficaDipendente,
                        pds::dec(ctx->recordBusta, bu::BU_IMPONIBILE_TFR_MESE)};
    char* busta = c.busta;
    char generale[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", generale, 1) < 1)
        return 0;
    leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), c.t);
    for (const pds::Campo* f :
         {&bu::BU_GRATIFICA_FERIE_CE, &bu::BU_GRATIFICA_MALATTIA_CE,
          &bu::BU_IMPONIBILE_INPS_NETTO_CE, &bu::BU_GRATIFICA_CE_VIRTUALE,
          &bu::BU_ONERI_DATI_SUPPLEMENTARI, &bu::BU_ACCANTONAMENTI_CE, &bu::BU_MAGGIORAZIONE_CE,
          &bu::BU_RITENUTE_CE_DIPENDENTE, &bu::BU_GRATIFICA_CE_INFORTUNIO,
          &bu::BU_RITENUTE_CE_AZIENDA, &bu::BU_ACCANTONAMENTO_CE_INFORTUNIO})
        pds::setDec(busta, *f, Dec{});
    sbAzzeraAltriDatiCassaEdile(altriDati);
    sbAzzeraTotaliCassaEdile();
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    c.nuovo = c.bustece != nullptr && fnIsNuovoCalcoloContributiCassaEdile(
                                          busta, c.bustece, azienda, ctx->modoCalcolo) != 0;
    if (fnAggiuntivaSenzaCassaEdile(c)) return 0;
    c.totale4 = leggi(ctx->valutazione.cassaEdile4);
    if (!fnConImponibiliCassaEdile(c)) return fnSenzaImponibiliCassaEdile(c);
    if (fnPrimoCalcoloCassaEdile(c) != 0) return 1;
    if (!c.retfig.zero() && fnCalcoloSenzaRetribuzioneFigurativa(c) != 0) return 1;
    return fnFineCalcoloCassaEdile(c);
}

}  // namespace kal::payslip
