<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>DAllKeysShowPage</source>
        <translation>DAllKeysShowPage</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normal tuşlar</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Özel tuşlar</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Another copy of the program is running but does not answer on its socket
%1
Close that copy (or end its process), then start the program again.</source>
        <translation>Programın başka bir kopyası çalışıyor ancak soketinde yanıt vermiyor
%1
O kopyayı kapatın (veya işlemini sonlandırın), ardından programı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>Bağlantı:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</source>
        <translation>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuş yeniden atama</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedya</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>İşlev:</translation>
    </message>
    <message>
        <source>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</source>
        <translation>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</source>
        <translation>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</source>
        <translation>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</source>
        <translation>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Cihaza yükle</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Metin boş olduğu için ayar yapılamadı</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>Özel ışık öğesi</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>VELKAN888</source>
        <translation>VELKAN888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>Ürün listesi</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş özelleştirme</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Tetikleme ayarları</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Işık ayarları</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>www.velkan.example</source>
        <translation>www.velkan.example</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>Tuş testi</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>Ana modu değiştir</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>Pil seviyesi</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation>DFirwareInfoItem</translation>
    </message>
    <message>
        <source>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</source>
        <translation>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</source>
        <translation>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</translation>
    </message>
    <message>
        <source>VKS32-04KBVELKAN,VK61SRV main board</source>
        <translation>VKS32-04KBVELKAN,VK61SRV main board</translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation>Mar 26 2020,20:50:50</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <source>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</source>
        <translation>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Donanım yazılımı bilgisi</translation>
    </message>
    <message>
        <source>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</source>
        <translation>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</source>
        <translation>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</translation>
    </message>
    <message>
        <source>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</source>
        <translation>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>DGamePadView</source>
        <translation>DGamePadView</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Açıklama</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>DKeyConfigFunctionPage</source>
        <translation>DKeyConfigFunctionPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>Döngüsel geçiş</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win'i kilitle</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win kilidini aç</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Klavyeyi kilitle</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Pil seviyesini sorgula</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 katmanı</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB'ye geç</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G'ye geç</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>DKeyboardLightCustomEventPage</source>
        <translation>DKeyboardLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</source>
        <translation>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Genel aydınlatma</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Etkileşimli ışık</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tüm ışık efektleri</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Parlaklık +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Parlaklık -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Hız +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Hız -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Yön +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Yön -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Yön döngüsü</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tam renge geç</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Ön plan rengini değiştir</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Arka plan rengini değiştir</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Arka ışığı kapat</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Arka ışığı durdur</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Işık kaydı</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Özel 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Özel 2</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Parıltı</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Otomatik dalgacık</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Şeritler</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgacık</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkisel</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Çapraz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Havai fişek</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Hıza duyarlı</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Özel LED</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Işık modu</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tam renk</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Ön plan rengi</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Özel ışık</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş yap</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Macro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Atama</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>DMacroPage</source>
        <translation>DMacroPage</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Makro kaydı</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makro grubu</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Gecikme ayarı</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Gecikme yok</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Kaydedilen gecikme</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Varsayılan gecikme</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Olay listesi</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Kayıt boş</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Olay ekle</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Sonrasına olay ekle</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Öncesine olay ekle</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klavye olayı</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Fare olayı</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Lütfen bir tuşa basın</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Lütfen gecikme değerini girin</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tuşa bas</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Makro grubu kaydı tamamlandıktan sonra lütfen "XXXXX-&gt;XXXXX" bölümüne giderek atama işlemini tamamlayın.</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>VELKAN V2.0</source>
        <translation>VELKAN V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DOnboardDownloader</name>
    <message>
        <source>key %1</source>
        <translation>%1 tuşu</translation>
    </message>
    <message>
        <source>Snap Tap pair %1</source>
        <translation>Snap Tap çifti %1</translation>
    </message>
    <message>
        <source>Snap Tap pairs %1 to %2</source>
        <translation>Snap Tap çiftleri %1 - %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>a list of items, then how many more there are</comment>
        <translation>
            <numerusform>%1 ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written to the keyboard: %1. Everything else was written.</source>
        <translation>Klavyeye yazılmadı: %1. Diğer her şey yazıldı.</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</source>
        <translation>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi etkinken:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4'ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uyku süresi:</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uyku süresi:</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</source>
        <translation>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Oyun kumandası modu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Adı değiştir</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>DSeniorKeysBindingPage</source>
        <translation>DSeniorKeysBindingPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</source>
        <translation>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</translation>
    </message>
    <message>
        <source>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</source>
        <translation>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutulduğunda, diğeri tıklandığında çalışır.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tutma</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000MS</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açmak veya kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş listesi boş</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Gelişmiş tuş yapılandırması tamamlandıktan sonra lütfen "XXXXX-&gt;XXXXX" bölümüne giderek atama işlemini tamamlayın.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>DSeniorKeysRecordExplainDia</source>
        <translation>DSeniorKeysRecordExplainDia</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"Tek tuş" seçildiğinde, tuş yapılandırmasını tamamlamak için bir tuşa tıklamanız yeterlidir; 
"Tuş kombinasyonu" seçildiğinde, kombinasyonu girmek için en az bir değiştirici tuş ve bir başka tuş seçilmelidir; örneğin L_Shift+A veya L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem başlarken uygulamayı başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Velkan Shop Link</source>
        <translation>Velkan mağaza bağlantısı</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Velkan</source>
        <translation>Velkan</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Uygulama yazılımı</translation>
    </message>
    <message>
        <source>Velkan Peripherals Co., Ltd.</source>
        <translation>Velkan Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>https://www.velkan.example</source>
        <translation>https://www.velkan.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>DSideLightCustomEventPage</source>
        <translation>DSideLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Genel aydınlatma</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Etkileşimli ışık</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tüm ışık efektleri</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Parlaklık +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Parlaklık -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Hız +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Hız -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tam renge geç</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Ön plan rengini değiştir</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Arka plan rengini değiştir</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Yan ışığı kapat</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Yan ışığı durdur</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>DSnapTapEventListItem</source>
        <translation>DSnapTapEventListItem</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>DSnapTapPage</source>
        <translation>DSnapTapPage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Select 2 keys from your keboard or the preview below to assign Snap Tap.
Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap atamak için klavyenizden veya aşağıdaki önizlemeden 2 tuş seçin.
Snap Tap, seçilen 2 tuşu izler ve seçtiğiniz ayarlara göre etkinleştirir.</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş listesi boş</translation>
    </message>
    <message>
        <source>Snap Tap is empty</source>
        <translation>Snap Tap listesi boş</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Geçerli klavyedeki tüm tuşlar</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Gelişmiş tuş yapılandırması tamamlandıktan sonra lütfen "XXXXX-&gt;XXXXX" bölümüne giderek atama işlemini tamamlayın.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Cihaza kaydet</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korece/İngilizce</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>DStrokeConfigView</source>
        <translation>DStrokeConfigView</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS eylemleri için tetikleme noktaları</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</source>
        <translation>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</source>
        <translation>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</source>
        <translation>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</translation>
    </message>
    <message>
        <source>border-image: url(:/images/publicIco/question.png);</source>
        <translation>border-image: url(:/images/publicIco/question.png);</translation>
    </message>
    <message>
        <source>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</source>
        <translation>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</source>
        <translation>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</translation>
    </message>
    <message>
        <source>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</source>
        <translation>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Hızlı tetikleme</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tetikleme ve sıfırlama mesafesini, tuşa basma ve bırakma alışkanlığınıza göre özelleştirin.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>İkincil hassasiyet</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Hızlı tetiklemede basma (tetikleme) ve bırakma (sıfırlama) mesafelerini ayrı ayrı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</source>
        <translation>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Basma/Bırakma</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Basma</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırakma</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Tuş sekme önleme</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Basınç takibi</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Kalibrasyon moduna gir</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Tüm tuşların kalibrasyonu</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tuş kalibrasyonu</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Sıfırlama hassasiyeti</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Uygulamanın yeni bir sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>İndirme ilerlemesi:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>DUpdateFirmwareDia</source>
        <translation>DUpdateFirmwareDia</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Donanım yazılımını güncelle</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</source>
        <translation>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Yazılımdan çık</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Çakışma, yazılım çalışamıyor!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Sonraki parça</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Önceki parça</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Medya oynatıcı</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Ekran parlaklığı+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Ekran parlaklığı-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Fare sol tuşu</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Fare orta tuşu</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Fare sağ tuşu</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Keskin nişancı tuşu</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Pencere değiştir</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Klavyeyi kilitle</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win'i kilitle/kilidini aç</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win'i kilitle</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win kilidini aç</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 katmanı</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Pil seviyesini sorgula</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G'ye geç</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB'ye geç</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Genel aydınlatma</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Etkileşimli ışık</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Tüm ışık efektleri</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Parlaklık +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Parlaklık -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Hız +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Hız -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Yön +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Yön -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Yön döngüsü</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tam renge geç</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Ön plan rengini değiştir</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Arka plan rengini değiştir</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Özel 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Özel 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Arka ışığı kapat</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Arka ışığı durdur</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Işık kaydı</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Yan ışığı kapat</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Yan ışığı durdur</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X ekseni sol</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X ekseni sağ</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y ekseni yukarı</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y ekseni aşağı</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z ekseni ileri</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z ekseni geri</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z dönüşü ileri</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z dönüşü geri</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X dönüşü sol</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X dönüşü sağ</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y dönüşü yukarı</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y dönüşü aşağı</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz kolu</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>İrtifa dümeni</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Gaz pedalı</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dümen</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Tetik düğmesi</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Düğme %1</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Yukarı ok</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Aşağı ok</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Sol çubuk yukarı</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Sol çubuk aşağı</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Sol çubuk sola</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Sol çubuk sağa</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Sağ çubuk yukarı</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Sağ çubuk aşağı</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Sağ çubuk sola</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Sağ çubuk sağa</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Sol tetik</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Sağ tetik</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A düğmesi</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B düğmesi</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X düğmesi</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y düğmesi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Menü düğmesi</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Sol çubuğa basma</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Sağ çubuğa basma</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Sol omuz tuşu</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Sağ omuz tuşu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Tuş yeniden atama</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş kombinasyonu</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedya</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil değiştir</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uygulama başlat</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tuş yapılandırması</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Gelişmiş tuşlar</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Klavye ışığı</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>İşlem başarılı</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Lütfen önce bir tuş seçin</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Lütfen önce tuş kalibrasyonu moduna geçin</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Tuş kalibrasyonu başarılı</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Tuş kalibrasyonu sürüyor</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Tuş kalibrasyonu başarısız oldu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Cihaz listesi</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Lütfen tüm tuşlara basın</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Tüm tuşların kalibrasyonu sürüyor ...</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Oyun kumandası: Devre dışı</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Oyun kumandası: Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Oyun kumandası: Klasik</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tuş özelleştirme</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Tetikleme ayarları</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Işık ayarları</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>QMRX</source>
        <translation>QMRX</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Tuş kalibrasyonu sürüyor, lütfen biraz bekleyin</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Cihaz açıldı</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrimdışı</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Cihaz açılamadı, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Profil sayısı üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Oluşturulamadı, dizin düğümü zaten var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil oluşturuldu</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>En az bir profil kalmalıdır</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil silindi</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Profil adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil bilgileri değiştirildi</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Lütfen önce kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Bu dizin düğümü mevcut değil</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil dışa aktarıldı</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Profil dosyası aç</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profil dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Lütfen önce içe aktarılacak dosyayı seçin</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil içe aktarıldı</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil içe aktarılamadı</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Geçerli profil sıfırlansın mı?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Işığın uyku süresi klavyenin uyku süresinden uzun olamaz</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Klavye uyku süresi çok kısa</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Uyku süresi ayarlandı</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Uyku süresi ayarlanamadı</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Cihazın yeniden başlayacağını unutmayın!</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Yapılandırma cihaza yüklendi</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Yapılandırma cihaza yüklenemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Küçült(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Büyüt(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Geri yükle(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Çıkış(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Sistem başlarken uygulamayı başlat (simge durumunda)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Güncellenebilir cihaz bulunamadı</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Yeni yazılım sürümü bulunamadı</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Ağ hatası, lütfen bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Ayar uygulandı</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Ayar uygulanamadı</translation>
    </message>
    <message>
        <source>Successfully saved QMRX configuration</source>
        <translation>QMRX yapılandırması kaydedildi</translation>
    </message>
    <message>
        <source>Failed to save QMRX configuration, please try again</source>
        <translation>QMRX yapılandırması kaydedilemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Donanım yazılımı bilgisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Makro kaydı</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makro grubu</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Gecikme ayarı</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Kaydedilen gecikme</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Gecikme yok</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Varsayılan gecikme</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Olay listesi</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Kayıt boş</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Olay ekle</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Sonrasına olay ekle</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Öncesine olay ekle</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klavye olayı</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Fare olayı</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tuşa bas</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Lütfen bir tuşa basın</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Makro grubu kaydı tamamlandıktan sonra lütfen</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>bölümüne giderek atama işlemini tamamlayın.</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Makro dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>Makro kaydedilemedi</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Makro kaydını durdur</translation>
    </message>
    <message>
        <source>Recording is not available</source>
        <translation>Kayıt kullanılamıyor</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Makro kaydını başlat</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Kaydedilen olay sayısı sınıra ulaştı</translation>
    </message>
    <message>
        <source>The macro file cannot be read</source>
        <translation>Makro dosyası okunamıyor</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro eklendi</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro silindi</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Makro adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makro adı değiştirildi</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Lütfen önce bir makro seçin</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makro kaydı temizlendi</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Lütfen önce bir konum seçin</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro dışa aktarıldı</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Makro dosyası aç</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro içe aktarılamadı</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro içe aktarıldı</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Hangi tuşa atansın?</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Tuş girilsin mi?</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>Profil ata</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Fare tuşu</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Düğme 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Düğme 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Düğme 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Düğme 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Düğme 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Düğme 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Düğme 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Düğme 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Düğme 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Düğme 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Düğme 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Düğme 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>Uygulama seç</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Lütfen uygulamanızın bulunduğu yolu seçin</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Uygulama seçin</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Metin girin ...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Oynatma türü</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Bir kez oynat</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Birden çok kez oynat</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Sürekli oynatmayı aç/kapat</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Atanan tuş basılı tutulduğu sürece oynat</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Oynatma sayısı</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Oynatma sayısı 1,2,3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro ata</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>Hafif basış</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Sert basış</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Tuş kalibrasyonu sürüyor ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Lütfen tuşlara basın</translation>
    </message>
    <message>
        <source>Settings cannot be saved: the folder %1 is not writable</source>
        <translation>Ayarlar kaydedilemiyor: %1 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Parıltı</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Otomatik dalgacık</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Şeritler</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgacık</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkisel</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Çapraz</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Havai fişek</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Hıza duyarlı</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Müzik ritmi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tam renk</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Ön plan rengi</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Özel ışık</translation>
    </message>
    <message>
        <source>The light settings could not be saved</source>
        <translation>Işık ayarları kaydedilemedi</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Cihazda ortam ışığı yok</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klavye/Ortam</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Özel ışık adı boş olamaz</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Özel ışık adı değiştirildi</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Özel ışık adı değiştirilemedi</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Özel ışık kaydedilemedi</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Önce tuş kalibrasyonu moduna geçin;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Bir tuş seçin;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. "Kalibrasyonu başlat" düğmesine tıklayın;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Seçili tuşa basın;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Tuş kalibrasyonu sonucu görüntülenir;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Etkinken, hızlı tetikleme yalnızca tuşu tamamen bıraktığınızda sona erer.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Devre dışıyken, tuş tetikleme noktasının üzerine çıkacak kadar bırakıldığında hızlı tetikleme sona erer.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Tetikleme için gereken basılı tutma süresini ayarlayın.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Tüm tuşların kalibrasyonu etkinken, kalibrasyonu tamamlamak için lütfen tüm tuşlara basın.</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. "Kalibrasyonu başlat" düğmesine tıklayın;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Kalibre edilmesi gereken tuşlara sonuna kadar basın;</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. İlgili tuş seçili duruma geldiğinde tuş kalibrasyonu tamamlanmış olur;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. "Kalibrasyonu durdur" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win kilidi etkinken:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows tuşunu devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB'ı devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4'ü devre dışı bırak</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Işık uyku süresi:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Klavye uyku süresi:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Uykuyu engelle</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Klavye özellikleri</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Geçerli profili sıfırla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Mesafe takibi</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Basma ve bırakma hassasiyeti</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Hızlı tetikleme</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Sıfırlama hassasiyeti</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Tuş sekme önleme</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tuş kalibrasyonu modu</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Basma</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetik</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırakma</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Tetikleme ve sıfırlama mesafesini, tuşa basma ve bırakma alışkanlığınıza göre özelleştirin.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Hızlı tetiklemede basma (tetikleme) ve bırakma (sıfırlama) mesafelerini ayrı ayrı ayarlayabilirsiniz.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Tüm tuşların kalibrasyonu</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tuş kalibrasyonu</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Kalibrasyonu durdur</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tutma</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Basılı tutma süresi</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Gelişmiş tuş listesi boş</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Tuşun iki işlevi vardır: biri basılı tutulduğunda, diğeri tıklandığında çalışır.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Sürekli tetiklemeyi açmak veya kapatmak için bu tuşa basın.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Gelişmiş tuş yapılandırması tamamlandıktan sonra lütfen</translation>
    </message>
    <message>
        <source>Failed to read senior keys</source>
        <translation>Gelişmiş tuşlar okunamadı</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Gelişmiş tuş sayısı üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Gelişmiş tuş oluşturulamadı</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Gelişmiş tuş oluşturuldu</translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Gelişmiş tuş silinemedi</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Gelişmiş tuş silindi</translation>
    </message>
    <message>
        <source>Save senior keys failed</source>
        <translation>Gelişmiş tuşlar kaydedilemedi</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>"Tek tuş" seçildiğinde, tuş yapılandırmasını tamamlamak için bir tuşa tıklamanız yeterlidir;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"Tuş kombinasyonu" seçildiğinde, kombinasyonu girmek için en az bir değiştirici tuş ve bir başka tuş seçilmelidir; örneğin L_Shift+A veya L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Tuş dört işlev gerçekleştirebilir: dört farklı basma derinliğine göre 1 ila 4 işlev atanabilir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce tetiklenen tuş iptal edilir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce KEY2 tetiklenmişse o iptal edilir. Diğer durumlarda KEY1 ve KEY2 normal şekilde tetiklenir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde, önce KEY1 tetiklenmişse o iptal edilir. Diğer durumlarda KEY1 ve KEY2 normal şekilde tetiklenir.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 ve KEY2 birlikte tetiklendiğinde her ikisinin de tetiklemesi iptal edilir.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Snap Tap'i belirlemek için sağdaki tuş önizlemesinden 2 tuş seçin.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap, seçilen 2 tuşu izler ve seçtiğiniz ayarlara göre etkinleştirir.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Geçerli klavyedeki tüm tuşlar</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap yapılandırması tamamlandıktan sonra lütfen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Cihaza yükle</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap listesi boş</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Cihaza kaydet</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Failed to read snap tap configuration</source>
        <translation>Snap Tap yapılandırması okunamadı</translation>
    </message>
    <message>
        <source>Modify snap tap failed</source>
        <translation>Snap Tap değiştirilemedi</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap sayısı üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap oluşturulamadı</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap oluşturuldu</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap silinemedi</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap silindi</translation>
    </message>
    <message>
        <source>Failed to switch QMRX function, please try again</source>
        <translation>QMRX işlevi değiştirilemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Open QMRX function</source>
        <translation>QMRX işlevini aç</translation>
    </message>
    <message>
        <source>Close QMRX function</source>
        <translation>QMRX işlevini kapat</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS eylemleri için tetikleme noktaları</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Uygulamanın yeni bir sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>İndirme ilerlemesi:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Bu sürümü atlarsanız, bu sürüm için artık güncelleme bildirimi gösterilmez</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Sunucuya bağlanılamadı</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Uygulamanın yeni sürümü indirilemedi</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Yeni sürüm indirildi. Şimdi yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Failed to start the upgrade program</source>
        <translation>Güncelleme programı başlatılamadı</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Donanım yazılımını güncelle</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Donanım yazılımı güncellenirken cihazın bağlantısını kesmeyin!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Ürün adı:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Güncelleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Yeni sürüm:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>No keyboard settings tool was found (looked for %1)</source>
        <translation>Klavye ayarları aracı bulunamadı (aranan: %1)</translation>
    </message>
    <message>
        <source>The keyboard settings tool %1 could not be started</source>
        <translation>Klavye ayarları aracı %1 başlatılamadı</translation>
    </message>
    <message>
        <source>No sound server was found: the music keys stay dark</source>
        <translation>Ses sunucusu bulunamadı: müzik tuşları karanlık kalır</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korece/İngilizce</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>UpdateFirmwareInfoItem</source>
        <translation>UpdateFirmwareInfoItem</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Ürün adı:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Geçerli sürüm:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Default LikeName</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Güncelleme ilerlemesi:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Yeni sürüm:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Yeniden atanamaz</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Adı değiştir</translation>
    </message>
</context>
</TS>
