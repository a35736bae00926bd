// The sample flat-rate table of the accounting base folder: the 2024 rows of the flat-rate scheme
// of law 190/2014, one per group of activities with its profitability coefficient (the income
// percentage), and a sponsorships row with the flat-rate VAT deduction of a tenth of the tax; the
// VAT codes of the four 2024 rates with their lines of the annual return (VE20 4 %, VE21 5 %, VE22
// 10 %, VE23 22 %), an exempt code, a non-taxable export code and one excluded under article 15;
// the shared export code table with the natures of the e-invoice (the codes and texts of its
// schema, version 1.2.2).

#include <fmt/format.h>

#include "archive_objects/tabelle_iva/codici_iva.hpp"
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"
#include "platform/descriptors/uniarc01/codici_iva.hpp"
#include "platform/descriptors/uniarc01/edifact.hpp"
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

// Writes the flat-rate table and then hands over to scriviCodiciIva, which begins with the
// e-invoice natures. One entry in the list of writers thus covers three tables, in that order, and
// a failure in one leaves the later ones unwritten.
std::string scriviTabelleIva(const std::string& radiceDati) {
    for (const std::string& percorso : {fmt::format("{}/Cont/Base/Idx/TabForf", radiceDati),
                                        fmt::format("{}/Cont/Base/TabForf", radiceDati)}) {
        const std::string errore =
            costruisciArchivio(percorso, pds::uniarc01::tabella_forfettaria::tracciato);
        if (!errore.empty()) return errore;
    }
    cCntBusTABFORF f;
    if (f.OpenArchivio(3, 1, 0) < 0) return "TabForf non si apre";
    // A row uses either the income percentage or the VAT fraction, and the other part is zero.
    struct Riga {
        int32_t codice;
        const char* descrizione;
        int32_t tipologia;
        int percentualeRedditi, numeratoreIva, denominatoreIva;
    };
    constexpr int32_t ANNO = 2024;
    constexpr int32_t FORFETARIO = 256;
    constexpr int32_t SPONSORIZZAZIONI = 8;
    // Rows 1 to 7 have a percentage and the fraction 0/0, so whoever reads them must not divide by
    // the denominator. Row 8 has the fraction 1/10: on a tax of 220.00 the deduction is 22.00.
    for (const Riga& r : {
             Riga{1, "Industrie alimentari e delle bevande", FORFETARIO, 40, 0, 0},
             Riga{2, "Commercio all'ingrosso e al dettaglio", FORFETARIO, 40, 0, 0},
             Riga{3, "Costruzioni e attivita' immobiliari", FORFETARIO, 86, 0, 0},
             Riga{4, "Intermediari del commercio", FORFETARIO, 62, 0, 0},
             Riga{5, "Servizi di alloggio e di ristorazione", FORFETARIO, 40, 0, 0},
             Riga{6, "Attivita' professionali, scientifiche, tecniche e sanitarie", FORFETARIO, 78,
                  0, 0},
             Riga{7, "Altre attivita' economiche", FORFETARIO, 67, 0, 0},
             Riga{8, "Sponsorizzazioni", SPONSORIZZAZIONI, 0, 1, 10},
         }) {
        f.SetDefault(true);
        // The year is part of the key, so the same codes can be used again for the rows of another
        // year.
        f.SetKey0(ANNO, r.codice);
        f.ImpostaFldDescrizione(r.descrizione);
        f.ImpostaFldTipologiaOperazione(r.tipologia);
        // The coefficient is stored as a whole percentage: 40 stands for 40 %, not for 0.40.
        f.ImpostaFldPercentualeForfetizzazioneRedditi(core::Dec::daIntero(r.percentualeRedditi));
        f.ImpostaFldNumeratoreIVA(r.numeratoreIva);
        f.ImpostaFldDenominatoreIVA(r.denominatoreIva);
        if (f.Save(2) != 0) return fmt::format("riga forfettaria {} non scritta", r.codice);
    }
    f.CloseArchivio();
    if (f.Error()->ErrorCount() != 0) return f.Error()->Voci()[0].membro;
    // The flat-rate archive is closed and its error list checked before the next table starts. The
    // result of the VAT codes becomes the result of the whole writer.
    return scriviCodiciIva(radiceDati);
}

namespace {

// The natures of the e-invoice as the shared export code table holds them (kind "C").
std::string scriviNatureFattura() {
    namespace edi = pds::uniedift::edifact;
    // The path comes from the descriptor and not from the data root, since the table is shared.
    // That is why the function takes no argument and builds no template in an Idx folder.
    const std::string percorso(edi::ARCHIVIO);
    // Building replaces the whole table, not just kind "C", so rows of another kind would have to
    // be written after this point.
    if (const std::string errore = costruisciArchivio(percorso, edi::tracciato); !errore.empty())
        return errore;
    // This table is written through the general archive and record types, not through a class of
    // its own. The record must be given the handle of the opened archive before it can be saved
    // there.
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso, 3, 1, 1)) return "edifact non si apre";
    toolbox::AISRecord r(edi::tracciato);
    r.ImpostaNumeroArchivio(archivio.Handle());
    // The last member is the main nature to which a detailed code belongs: N2.1 and N2.2 both give
    // N2, while a code without subdivisions, such as N4, repeats itself.
    struct Natura {
        const char* codice;
        const char* descrizione;
        const char* natura;
    };
    for (const Natura& n : {
             Natura{"N1", "Escluse ex. art. 15 del D.P.R. 633/1972", "N1"},
             Natura{"N2.1",
                    "Non soggette ad IVA ai sensi degli artt. da 7 a 7-septies del DPR 633/72",
                    "N2"},
             Natura{"N2.2", "Non soggette - altri casi", "N2"},
             Natura{"N3.1", "Non Imponibili - esportazioni", "N3"},
             Natura{"N3.2", "Non Imponibili - cessioni intracomunitarie", "N3"},
             Natura{"N3.3", "Non Imponibili - cessioni verso San Marino", "N3"},
             Natura{"N3.4", "Non Imponibili - operazioni assimilate alle cessioni all'esportazione",
                    "N3"},
             Natura{"N3.5", "Non Imponibili - a seguito di dichiarazioni d'intento", "N3"},
             Natura{"N3.6",
                    "Non Imponibili - altre operazioni che non concorrono alla formazione del "
                    "plafond",
                    "N3"},
             Natura{"N4", "Esenti", "N4"},
             Natura{"N5", "Regime del margine/IVA non esposta in fattura", "N5"},
             Natura{"N6.1",
                    "Inversione contabile - cessione di rottami e altri materiali di recupero",
                    "N6"},
             Natura{"N6.3", "Inversione contabile - subappalto nel settore edile", "N6"},
             Natura{"N6.7", "Inversione contabile - prestazioni comparto edile e settori connessi",
                    "N6"},
             Natura{"N6.9", "Inversione contabile - altri casi", "N6"},
             Natura{"N7",
                    "IVA assolta in altro stato UE (prestazione di servizi di telecomunicazioni, "
                    "tele-radiodiffusione ed elettronici ex art. 7-octies lett. a, b, art. "
                    "74-sexies DPR 633/72)",
                    "N7"},
         }) {
        // The one record serves all the rows, so it is emptied first and nothing of the previous
        // nature remains.
        r.Svuota();
        // Fields are found by name and the result is dereferenced at once, so each name must exist
        // in the layout. For N3.1 the code field receives "N3.1", and both EDINATURA and EDITIPOPA
        // receive "N3".
        for (const auto& [campo, valore] :
             {std::pair{"EDITIPOREC", "C"}, std::pair{"EDICODEDIFACT", n.codice},
              std::pair{"EDIDESCRIZ", n.descrizione}, std::pair{"EDINATURA", n.natura},
              std::pair{"EDITIPOPA", n.natura}})
            scriviValore(*r.Campo(campo), testo(valore));
        if (r.Save(2) != 0) return fmt::format("natura {} non scritta", n.codice);
    }
    archivio.Chiudi();
    return {};
}

}  // namespace

// Writes the natures before the VAT codes that refer to them. The link is by text alone: "N4",
// "N3.1" and "N1" in the rows below must match codes of that table, and nothing here checks that
// they do.
std::string scriviCodiciIva(const std::string& radiceDati) {
    if (const std::string errore = scriviNatureFattura(); !errore.empty()) return errore;
    for (const std::string& percorso : {fmt::format("{}/Cont/Base/Idx/Civa", radiceDati),
                                        fmt::format("{}/Cont/Base/Civa", radiceDati)}) {
        const std::string errore =
            costruisciArchivio(percorso, pds::uniarc01::codici_iva::tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusCIVA c;
    if (c.OpenArchivio(3, 1, 0) < 0) return "Civa non si apre";
    struct Riga {
        int32_t codice;
        const char* descrizione;
        int aliquota;
        const char* rigo;
        int32_t tipologia;  // 0: by the rate
        const char* naturaXml;
    };
    constexpr int32_t ESENTI = 4, NON_IMPONIBILI = 2, ESCLUSE_ART15 = 128;
    // The four taxed rows use the rate as their code and have neither a type nor a nature. The
    // three rows at rate 0 need both, because the rate cannot tell exempt, non-taxable and
    // excluded operations apart.
    for (const Riga& r : {
             Riga{4, "Aliquota 4%", 4, "VE20", 0, ""},
             Riga{5, "Aliquota 5%", 5, "VE21", 0, ""},
             Riga{10, "Aliquota 10%", 10, "VE22", 0, ""},
             Riga{22, "Aliquota 22%", 22, "VE23", 0, ""},
             Riga{41, "Esente art. 10 D.P.R. 633/72", 0, "VE33", ESENTI, "N4"},
             Riga{83, "Non imponibile art. 8 c.1 lett. a", 0, "VE30", NON_IMPONIBILI, "N3.1"},
             Riga{15, "Escluso art. 15 D.P.R. 633/72", 0, "", ESCLUSE_ART15, "N1"},
         }) {
        c.SetDefault(true);
        c.SetKey0(r.codice);
        c.ImpostaFldDescrizione(r.descrizione);
        // The same text serves as the general description and as the one for the VAT register.
        c.ImpostaFldDescrizioneRegistroIva(r.descrizione);
        c.ImpostaFldAliquotaIva(core::Dec::daIntero(r.aliquota));
        // Code 15 has no line in the annual return and passes an empty text here.
        c.ImpostaFldDichiarazioneAnnualeIva(r.rigo);
        // A zero in the table is not a value to store: for codes 4, 5, 10 and 22 the setter is
        // skipped and the type is left as the calls above made it.
        if (r.tipologia != 0) c.ImpostaFldTipologiaOperazioni(r.tipologia);
        // Set for the taxed rows too, where the empty text means that the code has no nature.
        c.ImpostaFldEsportazioneXML(r.naturaXml);
        if (c.Save(2) != 0) return fmt::format("codice IVA {} non scritto", r.codice);
    }
    c.CloseArchivio();
    // As for the flat-rate table, the recorded errors are read after closing, and the first one
    // decides the text returned.
    if (c.Error()->ErrorCount() != 0) return c.Error()->Voci()[0].membro;
    return {};
}

}  // namespace kal::archivi::esempio
