<?xml version="1.0" encoding="UTF-8"?>
<!-- The UniEmens file as a page: the sender, then each company with its INPS positions, each
     position with its company declaration and its workers. Every element of a declaration is
     shown with its name and value; the elements that hold others open and close. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-system="about:legacy-compat"/>

  <xsl:template match="/">
    <html lang="it">
      <head>
        <title>Denuncia UniEmens</title>
        <link rel="stylesheet" type="text/css" href="Uniemens.css"/>
      </head>
      <body>
        <div class="testata">
          <img src="logo_prod.bmp" alt=""/>
          <h1>Denuncia UniEmens</h1>
        </div>
        <xsl:apply-templates select="DenunceMensili"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="DenunceMensili">
    <xsl:apply-templates select="DatiMittente"/>
    <xsl:apply-templates select="Azienda"/>
  </xsl:template>

  <xsl:template match="DatiMittente">
    <details class="blocco" open="open">
      <summary>Mittente <xsl:value-of select="CFPersonaMittente"/> -
        <xsl:value-of select="RagSocMittente"/></summary>
      <xsl:call-template name="valori"/>
    </details>
  </xsl:template>

  <xsl:template match="Azienda">
    <details class="blocco azienda" open="open">
      <summary>Azienda <xsl:value-of select="CFAzienda"/> -
        <xsl:value-of select="RagSocAzienda"/> - periodo
        <xsl:value-of select="AnnoMeseDenuncia"/></summary>
      <xsl:call-template name="valori">
        <xsl:with-param name="nodi" select="*[not(*)]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[*]"/>
    </details>
  </xsl:template>

  <xsl:template match="PosContributiva | PosPA | PosAgri">
    <details class="blocco posizione" open="open">
      <summary>Posizione <xsl:value-of select="Matricola"/> -
        lavoratori <xsl:value-of select="count(DenunciaIndividuale)"/></summary>
      <xsl:call-template name="valori">
        <xsl:with-param name="nodi" select="*[not(*)]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[*]"/>
    </details>
  </xsl:template>

  <xsl:template match="DenunciaIndividuale">
    <details class="blocco lavoratore">
      <summary><xsl:value-of select="CFLavoratore"/> -
        <xsl:value-of select="Cognome"/><xsl:text> </xsl:text><xsl:value-of select="Nome"/></summary>
      <xsl:call-template name="valori">
        <xsl:with-param name="nodi" select="*[not(*)]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[*]"/>
    </details>
  </xsl:template>

  <!-- Any other element holding others: its name, its values, its own elements. -->
  <xsl:template match="*">
    <details class="blocco">
      <summary><xsl:value-of select="local-name()"/></summary>
      <xsl:call-template name="valori">
        <xsl:with-param name="nodi" select="*[not(*)]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[*]"/>
    </details>
  </xsl:template>

  <!-- The values of elements without children, one row each, with their attributes. -->
  <xsl:template name="valori">
    <xsl:param name="nodi" select="*"/>
    <xsl:if test="@* or $nodi">
      <table class="valori">
        <xsl:for-each select="@*">
          <tr><th><xsl:value-of select="local-name()"/></th><td><xsl:value-of select="."/></td></tr>
        </xsl:for-each>
        <xsl:for-each select="$nodi">
          <tr>
            <th><xsl:value-of select="local-name()"/></th>
            <td>
              <xsl:value-of select="."/>
              <xsl:for-each select="@*">
                <span class="attributo"><xsl:text> </xsl:text><xsl:value-of
                  select="local-name()"/>=<xsl:value-of select="."/></span>
              </xsl:for-each>
            </td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
