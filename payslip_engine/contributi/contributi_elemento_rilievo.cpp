#include "payslip_engine/contributi/contributi_elemento_rilievo.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/incentivo_dl76.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/modulo_contributi_rilsalari.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ipsema.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace mc = pds::modulo_contributi_rilsalari;

// Results of the element's own contributions below this stay out of the survey.
const Dec SOGLIA_CONTRIBUTI = Dec::daScalato(5000);

bool impostato(const char* p) {
    for (int i = 0; i < 4; ++i)
        if (p[i] != ' ' && p[i] != '\0') return true;
    return false;
}

// "Rid.(" and the set codes of a group joined by ",", then ")".
std::string testoRiduzione(const char (&codici)[4][5]) {
    std::string t = "Rid.(";
    bool primo = true;
    for (const auto& c : codici) {
        if (!impostato(c)) continue;
        if (!primo) t += ",";
        t += std::string(c, 4);
        primo = false;
    }
    return t + ")";
}

}  // namespace

Dec sbContributiElementoRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                  const RiduzioniContributiveBusta& rid, Dec imponibile,
                                  const Dec* imponibileAggiuntivo, int tipo, char* modulo,
                                  bool* ok) {
    *ok = true;
    std::vector<char> q;
    if (!fnLeggiQualificaRilSalari(r.busta, r.nuovoConguaglio, q)) return Dec{};
    char* busta = r.busta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const bool proprio = tipo == TIPO_CONTRIBUTI_BUSTA;
    char* meta = modulo == nullptr
                     ? nullptr
                     : modulo + (tipo == TIPO_PARTE_A_PARTE ? mc::DIMENSIONE_META : 0);

    const ContributiDatore u =
        sbContributiDatoreImporto(r.ditta, r.anagrafica, q.data(), busta, r.nuovoConguaglio,
                                  r.sbuste, imponibile, imponibileAggiuntivo);
    const Dec w = u.imponibileTotale;
    if (meta != nullptr) {
        pds::setDec(meta, mc::MC_IMPONIBILE, u.imponibile);
        pds::setDec(meta, mc::MC_ALIQUOTA, u.aliquota);
        pds::setDec(meta, mc::MC_CONTRIBUTI, u.contributi);
        pds::setDec(meta, mc::MC_TOTALE_CONTRIBUTI, u.totale);
        pds::setDec(meta, mc::MC_IMPONIBILE_TOTALE, w);
        if (imponibileAggiuntivo != nullptr) {
            pds::setDec(meta, mc::MC_IMPONIBILE_AGGIUNTIVO, u.imponibileAggiuntivo);
            pds::setDec(meta, mc::MC_ALIQUOTA_AGGIUNTIVA, u.aliquotaAggiuntiva);
            pds::setDec(meta, mc::MC_CONTRIBUTI_AGGIUNTIVI, u.contributiAggiuntivi);
        }
    }
    auto quota = [&](Dec aliquota) { return arrotonda(perc(w, aliquota), 0); };
    Dec m, p, v, x, rr, n, d, e, g, f, i;
    if (anno <= 2015) m = quota(rid.aliquotaAnte2016);
    p = quota(rid.aliquotaPrimoGruppo);
    v = quota(rid.aliquotaSecondoGruppo);
    x = quota(rid.aliquotaFiscalizzazione);
    if (proprio && r.sbuste != nullptr)
        pds::setDec(r.sbuste, pds::sbuste::SB_RILIEVO_FISCALIZZAZIONE, x);
    const Dec baseSgravio = proprio ? rid.baseSgravio : w;
    rr = arrotonda(perc(baseSgravio, rid.aliquotaSgravio), 0);
    if (proprio) rr = nonNegativo(rr - sbTotaleCausale10453(voci));
    if (proprio) {
        n = arrotonda(rid.contributoUnitario * rid.numeroUnita, 0);
        d = sbBaseContributoSolidarieta(r, voci, q.data());
        if (meta == nullptr) pds::setDec(busta, bu::BU_BASE_SOLIDARIETA, d);
        if (r.nuovoConguaglio != nullptr) e = pds::dec(r.nuovoConguaglio, ab::AB_NC_RIMBORSO);
        g = nonNegativo(arrotonda(
            perc(sbTotaleCausaliFerieContributi(voci, 0), pds::dec(busta, bu::BU_ALIQUOTA)), 0));
    }
    {
        char base[7], contributo[7], rimborso[7], incremento[7];
        w.salva(base, 7);
        Dec{}.salva(contributo, 7);
        Dec{}.salva(rimborso, 7);
        Dec{}.salva(incremento, 7);
        int flagGiovani = 1, flagLettera = 1;
        sbContributoAddizionaleNASpI(busta, r.anagrafica, r.nuovoConguaglio, base, contributo,
                                     rimborso, incremento, 1, r.ctx == nullptr ? 1 : 0,
                                     &flagGiovani, r.ditta, &flagLettera);
        f = Dec::carica(contributo, 7);
        if (fnIsElementoRateoRilSalari(tipo) == 1) f += Dec::carica(incremento, 7);
    }
    if (proprio && r.altriDati != nullptr)
        i = pds::dec(r.altriDati, ab::AB_IMPORTI_ANNUALI, 0) +
            pds::dec(r.altriDati, ab::AB_IMPORTI_ANNUALI, 2);
    Dec risultato = u.totale - m - p - v - x - rr - e + n + d + f + g - i;

    Dec incentivi, correzioni, enti;
    if (proprio) {
        if (r.ctx != nullptr) {
            char contributo[7], incentivo[7];
            risultato.salva(contributo, 7);
            Dec{}.salva(incentivo, 7);
            sbIncentivoAssunzioniDL76(r.ctx, contributo, incentivo, 0);
            const Dec inc = Dec::carica(incentivo, 7);
            if (!inc.zero()) {
                fnImpostaRigaPersonalizzazioneImporto(r.ctx, "INCGIO", 'C', incentivo);
                incentivi += inc;
            }
            if (pds::intero(busta, bu::BU_POSIZIONE_AGRICOLA) != 0 &&
                pds::lettera(r.anagrafica, di::DIP_OPZIONE) == 'N')
                incentivi += sbTotaleCausaleRighe(r.ctx, "GARGIO");
        }
        if (r.nuovoConguaglio != nullptr) {
            const char* nc = r.nuovoConguaglio;
            correzioni = pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_MESI) +
                         pds::dec(nc, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI) -
                         pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE) -
                         pds::dec(nc, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI_LAVORATORE);
        }
        risultato = risultato - incentivi + correzioni;
    }
    const bool residuo = tipo == 18 || tipo == 20 || tipo == 22;
    if (anno >= 2015 && proprio) {
        enti = sbContributoIvsAltriDatiBusta(r.anagrafica, busta, r.altriDati, r.sbuste);
        risultato += enti;
        if (risultato < SOGLIA_CONTRIBUTI) risultato = Dec{};
    } else if (!(residuo && risultato <= -SOGLIA_CONTRIBUTI) && risultato < SOGLIA_CONTRIBUTI) {
        risultato = Dec{};
    }

    if (meta != nullptr) {
        pds::setDec(meta, mc::MC_ALIQUOTA_ANTE_2016, rid.aliquotaAnte2016);
        pds::setDec(meta, mc::MC_IMPORTO_ANTE_2016, m);
        pds::setTesto(meta, mc::MC_TESTO_RIDUZIONE_1, testoRiduzione(rid.codiciPrimoGruppo));
        pds::setDec(meta, mc::MC_ALIQUOTA_RIDUZIONE_1, rid.aliquotaPrimoGruppo);
        pds::setDec(meta, mc::MC_IMPORTO_RIDUZIONE_1, p);
        pds::setTesto(meta, mc::MC_TESTO_RIDUZIONE_2, testoRiduzione(rid.codiciSecondoGruppo));
        pds::setDec(meta, mc::MC_ALIQUOTA_RIDUZIONE_2, rid.aliquotaSecondoGruppo);
        pds::setDec(meta, mc::MC_IMPORTO_RIDUZIONE_2, v);
        pds::setDec(meta, mc::MC_ALIQUOTA_FISCALIZZAZIONE, rid.aliquotaFiscalizzazione);
        pds::setDec(meta, mc::MC_IMPORTO_FISCALIZZAZIONE, x);
        pds::setTesto(meta, mc::MC_TESTO_FISCALIZZAZIONE,
                      rid.fiscalizzazioneAgricola == 'S' ? "Fiscalizzazione (Az.agricola)"
                                                         : "Fiscalizzazione");
        char testo[40];
        std::snprintf(testo, sizeof testo, "Sgravio (%15.15s)", rid.descrizioneSgravio);
        pds::setTesto(meta, mc::MC_TESTO_SGRAVIO, testo);
        pds::setDec(meta, mc::MC_BASE_SGRAVIO, baseSgravio);
        pds::setDec(meta, mc::MC_ALIQUOTA_SGRAVIO, rid.aliquotaSgravio);
        pds::setDec(meta, mc::MC_IMPORTO_SGRAVIO, rr);
        pds::setDec(meta, mc::MC_CONTRIBUTO_UNITARIO, rid.contributoUnitario);
        pds::setDec(meta, mc::MC_NUMERO_UNITA, rid.numeroUnita);
        pds::setDec(meta, mc::MC_IMPORTO_UNITARIO, n);
        pds::setDec(meta, mc::MC_BASE_SOLIDARIETA, d);
        pds::setDec(meta, mc::MC_RIMBORSO_NUOVO_CONGUAGLIO, e);
        pds::setDec(meta, mc::MC_ADDIZIONALE_NASPI, f);
        pds::setDec(meta, mc::MC_FERIE_NON_GODUTE, g);
        pds::setDec(meta, mc::MC_INCENTIVI, incentivi);
        pds::setDec(meta, mc::MC_ALTRI_DATI, i);
        pds::setDec(meta, mc::MC_CORREZIONI, correzioni);
        pds::setDec(meta, mc::MC_ENTI_SETTORE, enti);
        pds::setDec(meta, mc::MC_CONTRIBUTI_NETTI, risultato);
    }
    return risultato;
}

bool sbContributiBustaRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                const RiduzioniContributiveBusta& rid,
                                std::vector<ElementoRilSalari>& elenco, Dec& totale, Dec& base) {
    std::vector<char> supplementari;
    if (!leggiSupplementari(r.anagrafica, supplementari)) return true;
    const char* busta = r.busta;
    const Dec e1412 = pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI);
    const Dec e1419 = pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
    Dec s999, s1006, s196;
    if (r.sbuste != nullptr) {
        s999 = pds::dec(r.sbuste, pds::sbuste::SB_ECCEDENZA_2);
        s1006 = pds::dec(r.sbuste, pds::sbuste::SB_ECCEDENZA_3);
        s196 = pds::dec(r.sbuste, pds::sbuste::SB_IMPONIBILE_SGRAVATO);
    }
    const bool sbusteImpostate = !s999.zero() || !s1006.zero();
    Dec b;
    if (!e1412.zero() || !e1419.zero()) b = e1412 + e1419;
    if (sbusteImpostate) b += s999 + s1006;
    Dec a;
    const Dec i677 = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    if (!i677.zero() || pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero()) {
        a = i677 - e1412 - e1419 - s196;
        if (sbusteImpostate) a -= s999 + s1006;
    } else {
        a = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    }
    a = nonNegativo(a + sbTotaleCausaliFerieContributi(voci, 0));
    bool ok = true;
    const Dec c =
        sbContributiElementoRilSalari(r, voci, rid, a, &b, TIPO_CONTRIBUTI_BUSTA, nullptr, &ok);
    if (!ok) return false;
    if (c < Dec{}) return true;
    if (c.zero()) {
        if (a.zero() && b.zero()) return true;
        std::vector<char> q;
        if (!fnLeggiQualificaRilSalari(busta, r.nuovoConguaglio, q)) return true;
        if (aliquotaDatore(r.anagrafica, supplementari.data(), q.data(), busta, r.nuovoConguaglio,
                           r.sbuste, r.ditta)
                .zero())
            return true;
    }
    elenco.push_back({TIPO_CONTRIBUTI_BUSTA, Dec{}, c, a, b});
    totale += c;
    base += a + b;
    return true;
}

}  // namespace kal::payslip
