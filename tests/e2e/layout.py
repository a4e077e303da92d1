"""Where the window's elements lie on the screen: everything is placed from the centre of the
window, relative to the background picture's top-left corner."""


class Layout:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.left = width // 2 - 400
        self.top = height // 2 - 320

    def at(self, dx, dy):
        return self.left + dx, self.top + dy

    @property
    def board(self):  # the play panel, 440 x 560
        return self.at(180, 40) + (440, 560)

    def cell(self, row, column):
        x, y = self.at(180 + 20 * column, 40 + 20 * row)
        return x, y

    @property
    def side(self):  # the side panel, 139 x 364
        return self.at(620, 40) + (139, 364)

    @property
    def score(self):  # the score label in the side panel, 108 x 31
        x, y = self.at(620 + 8, 40 + 18)
        return x, y, 108, 31

    @property
    def level(self):
        x, y = self.at(620 + 26, 40 + 83)
        return x, y, 75, 28

    @property
    def pause(self):  # the pause label, 103 x 24
        return self.at(5, 5) + (103, 24)

    @property
    def credits(self):  # 400 x 281
        return self.at(200, 130) + (400, 281)

    @property
    def high(self):  # 388 x 285
        return self.at(206, 128) + (388, 285)

    def centre(self, dx, dy, w, h):
        x, y = self.at(dx, dy)
        return x + w // 2, y + h // 2

    @property
    def hotspots(self):
        return {
            "start": self.centre(15, 55, 116, 52),
            "high": self.centre(44, 134, 73, 95),
            "about": self.centre(31, 290, 86, 38),
            "quit": self.centre(13, 378, 82, 35),
            "music": self.centre(22, 481, 120, 31),
        }

    @property
    def credits_ok(self):
        x, y = self.at(200 + 62 + 71, 130 + 194 + 7)
        return x + 61, y + 12

    @property
    def high_ok(self):
        x, y = self.at(206 + 62 + 71, 128 + 210 + 7)
        return x + 61, y + 12

    def high_row(self, row):  # a row of the high-score list, 289 x 16
        x, y = self.at(206 + 40 + 16, 128 + 48 + 2 + 16 * (row - 1))
        return x, y, 289, 16
